// Glyph drawings and seven-segment words from any bytes. A drawing either is a
// glyph whose own drawing reads as the same glyph and matches the input, dot
// for dot, or names a fault that lies inside the input; a word's digits are one
// a shown character, with points on the digit before.

#include "FuzzCheck.h"

#include "core/CgramGlyph.h"
#include "core/SegmentFont.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    const auto parsed = core::ParseGlyphArt(input);
    if (const auto* rows = std::get_if<core::TGlyphRows>(&parsed)) {
        std::string normal; // the input in one spelling: # and ., a row a line
        for (std::size_t i = 0; i < input.size(); ++i) {
            const char c = input[i];
            if (c == '\r' && i + 1 < input.size() && input[i + 1] == '\n')
                continue;
            normal += c == '1' ? '#' : c == '0' ? '.' : c == '/' || c == '\r' ? '\n' : c;
        }
        // One line break may end the drawing.
        if (!input.ends_with('\n') && !input.ends_with('\r'))
            normal += '\n';
        FUZZ_CHECK(normal == core::GlyphArt(*rows));
        for (const std::uint8_t row : *rows)
            FUZZ_CHECK(row <= 0x1F);
    } else {
        const core::TGlyphArtError& error = std::get<core::TGlyphArtError>(parsed);
        using TKind = core::TGlyphArtError::TKind;
        FUZZ_CHECK(error.kind != TKind::RowCount || error.count != core::GlyphRowCount);
        FUZZ_CHECK(error.kind != TKind::RowLength || error.count != core::GlyphColumnCount);
        FUZZ_CHECK(error.row <= size + 1 && error.column <= size);
        FUZZ_CHECK(error.kind != TKind::NotADot || error.offset < size);
    }

    std::u32string text;
    for (const char c : input)
        text.push_back(static_cast<unsigned char>(c));
    const core::TSegmentText word = core::SegmentsForText(text);
    const std::size_t read = word.unshown ? *word.unshown : text.size();
    std::size_t digits = 0;
    bool pointTaken = true;
    for (std::size_t i = 0; i < read; ++i) {
        const bool point = text[i] == U'.' || text[i] == U',';
        FUZZ_CHECK(point || core::SegmentsOf(text[i]));
        digits += point ? (pointTaken ? 1 : 0) : 1;
        pointTaken = point;
    }
    FUZZ_CHECK(word.digits.size() == digits);
    if (word.unshown)
        FUZZ_CHECK(!core::SegmentsOf(text[read]) && text[read] != U'.' && text[read] != U',');
    return 0;
}
