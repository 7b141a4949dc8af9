#include "cli/Cgram.h"

#include "cli/Messages.h"
#include "cli/Options.h"
#include "cli/Utf16.h"

#include "core/HexByte.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace cli {

core::TGlyphRows GlyphOfArt(std::string_view command, std::string_view glyph, std::string_view art,
                            std::size_t firstLine) {
    const auto parsed = core::ParseGlyphArt(art);
    if (const auto* rows = std::get_if<core::TGlyphRows>(&parsed))
        return *rows;
    const core::TGlyphArtError& error = std::get<core::TGlyphArtError>(parsed);
    std::string where = std::string(command) + ": " + std::string(glyph);
    if (firstLine != 0 && error.row != 0)
        where += " (line " + std::to_string(firstLine + error.row - 1) + ")";
    using TKind = core::TGlyphArtError::TKind;
    switch (error.kind) {
    case TKind::NotADot: {
        // The character as the user wrote it, found again by its row and column.
        std::size_t row = 1, column = 1, position = 0;
        while (row < error.row || column < error.column) {
            const char c = art[position];
            if (c == '/' || c == '\n') {
                ++row;
                column = 1;
            } else if (c != '\r') {
                ++column;
            }
            ++position;
        }
        Fail(where + ", row " + std::to_string(error.row) + ", column " +
             std::to_string(error.column) + ": " +
             Quoted(art.substr(position, CharacterLength(art, position))) +
             " is not a dot (# or 1 lit, . or 0 dark)");
    }
    case TKind::RowLength:
        Fail(where + ", row " + std::to_string(error.row) + ": " + std::to_string(error.count) +
             " dots, not 5");
    case TKind::RowCount:
        break;
    }
    Fail(where + ": " + std::to_string(error.count) +
         " rows, not 8 (rows are separated by / or line breaks)");
}

namespace {

constexpr std::string_view Command = "cgram";

struct TFileGlyph {
    std::string art;
    std::size_t firstLine;
};

// A file named in UTF-8, as the command line gives it; Windows' narrow fopen
// would read the name in the ANSI code page.
std::FILE* OpenForReading(const std::string& path) {
#ifdef _WIN32
    const std::u16string name = Utf8ToUtf16(path);
    return _wfopen(reinterpret_cast<const wchar_t*>(name.c_str()), L"rb");
#else
    return std::fopen(path.c_str(), "rb");
#endif
}

std::string ReadFile(const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(OpenForReading(path), &std::fclose);
    if (!file)
        Fail(std::string(Command) + ": cannot read " + Quoted(path));
    std::string text;
    std::array<char, 4096> block;
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get()))
        text.append(block.data(), count);
    if (std::ferror(file.get()))
        Fail(std::string(Command) + ": cannot read " + Quoted(path));
    return text;
}

// Glyphs are separated by blank lines. A ';' starts a comment that runs to the
// end of its line; a line that holds only a comment is no blank line, so a
// comment may stand above or inside a glyph.
std::vector<TFileGlyph> GlyphsOfFile(std::string_view text) {
    std::vector<TFileGlyph> glyphs;
    bool inGlyph = false;
    std::size_t lineNumber = 0;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        const std::size_t comment = line.find(';');
        line = line.substr(0, comment);
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string_view::npos) {
            // Only a comment: the glyph goes on.
            inGlyph = inGlyph && comment != std::string_view::npos;
            continue;
        }
        line = line.substr(first, line.find_last_not_of(" \t\r") + 1 - first);
        if (!inGlyph)
            glyphs.push_back({{}, lineNumber});
        else
            glyphs.back().art += '\n';
        glyphs.back().art += line;
        inGlyph = true;
    }
    return glyphs;
}

bool IsByteSeparator(char c) {
    return c == '{' || c == '}' || c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The value of "0x1F", "31" ...: hexadecimal after 0x, decimal otherwise.
std::optional<unsigned> NumberOf(std::string_view text) {
    unsigned base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty() || text.size() > 3)
        return std::nullopt;
    unsigned value = 0;
    for (const char c : text) {
        unsigned digit = 16;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        if (digit >= base)
            return std::nullopt;
        value = value * base + digit;
    }
    return value;
}

// "{0x0C, 0x12, ...}", "0x0C,0x12,...", "12 18 ...": eight numbers 0..31,
// separated by commas or spaces, braces allowed.
core::TGlyphRows GlyphOfBytes(std::string_view glyph, std::string_view bytes) {
    const std::string where = std::string(Command) + ": " + std::string(glyph);
    std::vector<std::string_view> numbers;
    for (std::size_t i = 0; i < bytes.size();) {
        if (IsByteSeparator(bytes[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < bytes.size() && !IsByteSeparator(bytes[i]))
            ++i;
        numbers.push_back(bytes.substr(start, i - start));
    }
    if (numbers.size() != core::GlyphRowCount)
        Fail(where + ": " + std::to_string(numbers.size()) + " bytes, not 8 (one a row)");
    core::TGlyphRows rows{};
    for (std::size_t row = 0; row < numbers.size(); ++row) {
        const std::optional<unsigned> value = NumberOf(numbers[row]);
        if (!value || *value > 0x1F)
            Fail(where + ", row " + std::to_string(row + 1) + ": " + Quoted(numbers[row]) +
                 " is not a row byte 0x00-0x1F (5 dots)");
        rows[row] = static_cast<std::uint8_t>(*value);
    }
    return rows;
}

} // namespace

std::string RunCgram(std::span<const std::string> args) {
    static constexpr std::array<TOptionRule, 2> Rules{{{"--file", true}, {"--dots", false}}};
    const TParsedArgs parsed = ParseArgs(Command, args, Rules);
    const std::optional<std::string> file = parsed.Value("--file");
    const bool dots = parsed.Has("--dots");
    if (file && dots)
        Fail(std::string(Command) + ": --file and --dots exclude each other");
    if (file && !parsed.positionals.empty())
        Fail(std::string(Command) + ": give glyphs as ART arguments or in --file, not both");

    std::vector<core::TGlyphRows> glyphs;
    if (file) {
        const std::vector<TFileGlyph> drawings = GlyphsOfFile(ReadFile(*file));
        for (std::size_t i = 0; i < drawings.size() && i <= core::CgramSlotCount; ++i)
            glyphs.push_back(GlyphOfArt(Command, Quoted(*file) + ", glyph " + std::to_string(i + 1),
                                        drawings[i].art, drawings[i].firstLine));
        if (drawings.empty())
            Fail(std::string(Command) + ": " + Quoted(*file) + " holds no glyph");
    } else {
        if (parsed.positionals.empty())
            Fail(std::string(Command) + (dots ? ": missing BYTES" : ": missing ART"));
        for (std::size_t i = 0; i < parsed.positionals.size() && i <= core::CgramSlotCount; ++i) {
            const std::string glyph = "glyph " + std::to_string(i + 1);
            glyphs.push_back(dots ? GlyphOfBytes(glyph, parsed.positionals[i])
                                  : GlyphOfArt(Command, glyph, parsed.positionals[i]));
        }
    }
    if (glyphs.size() > core::CgramSlotCount)
        Fail(std::string(Command) + ": more than 8 glyphs; the display holds 8 (slots 0-7)");

    std::string text;
    if (dots) {
        // Drawn as a --file takes them back: one glyph a block, blank lines between.
        for (std::size_t i = 0; i < glyphs.size(); ++i)
            text += (i == 0 ? "" : "\n") + core::GlyphArt(glyphs[i]);
        return text;
    }
    if (glyphs.size() == 1)
        return core::GlyphInitialiser(glyphs.front()) + "\n";
    return core::GlyphArray(glyphs) + "\n";
}

} // namespace cli
