#include "cli/Commands.h"

#include "cli/CSyntax.h"
#include "cli/Help.h"
#include "cli/Messages.h"
#include "cli/Options.h"
#include "cli/Segments.h"

#include "core/Composition.h"
#include "core/Cp1251.h"
#include "core/ExtraGlyphTable.h"
#include "core/HexByte.h"
#include "core/LcdTextEncoder.h"
#include "core/SegmentCoder.h"
#include "core/Utf8.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace cli {

namespace {

// What the display shows at an LCD code that is no character's own, where it
// is known: a Russian letter, an extra glyph of the picker or a user-defined glyph.
std::string WhatTheDisplayShowsAt(std::uint8_t code) {
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const std::optional<char32_t> letter =
            core::cp1251::ToUnicode(static_cast<std::uint8_t>(byte));
        if (letter && core::IsShownAsItself(*letter) &&
            core::TLcdTextEncoder::LcdCode(static_cast<std::uint8_t>(byte)) == code) {
            std::string utf8;
            core::utf8::Append(utf8, *letter);
            return "the letter " + utf8;
        }
    }
    const auto& cells = core::TExtraGlyphTable::Cells();
    for (std::size_t index = 0; index < cells.size(); ++index)
        if (cells[index].code == code)
            return "extra glyph " + std::to_string(index) + " (see znakomer-cli glyphs)";
    constexpr std::uint8_t UserDefinedGlyphCodes = 0x10; // 00..0F
    if (code < UserDefinedGlyphCodes)
        return "a user-defined glyph";
    return {};
}

// Converts TEXT to Windows-1251 as the window takes it, or says what stands in
// the way: the window's entry takes only characters the display shows as themselves.
std::string Cp1251Text(std::string_view command, std::string_view utf8Text) {
    std::string bytes;
    std::size_t position = 0, character = 1;
    for (; position < utf8Text.size(); ++character) {
        const std::size_t start = position;
        std::optional<char32_t> codePoint = core::utf8::DecodeNext(utf8Text, position);
        if (!codePoint)
            Fail(std::string(command) + ": TEXT is not valid UTF-8 (at byte " +
                 std::to_string(start + 1) + ")");
        // A letter with combining marks is one character, composed where it can
        // be (и + U+0306 is й); a mark that composes into nothing takes its
        // letter with it, since the letter alone is another character.
        std::string numbers = CodePointText(*codePoint);
        bool composes = true;
        for (std::size_t next = position; next < utf8Text.size(); position = next) {
            const std::optional<char32_t> mark = core::utf8::DecodeNext(utf8Text, next);
            if (!mark || !core::IsCombiningMark(*mark))
                break;
            numbers += " " + CodePointText(*mark);
            const std::optional<char32_t> composed =
                composes ? core::Compose(*codePoint, *mark) : std::nullopt;
            composes = composed.has_value();
            if (composes)
                codePoint = composed;
        }
        if (!composes)
            Fail(std::string(command) + ": character " + std::to_string(character) + ", " +
                 numbers + " " + Quoted(utf8Text.substr(start, position - start)) +
                 ", has a mark that composes into no character of this display");
        const std::optional<std::uint8_t> byte = core::cp1251::FromUnicode(*codePoint);
        if (byte && core::IsShownAsItself(*codePoint)) {
            bytes.push_back(static_cast<char>(*byte));
            continue;
        }
        // A control code is named by its number alone, so the message stays one readable line.
        std::string name = CodePointText(*codePoint);
        if (!IsControlCode(*codePoint))
            name += " " + Quoted(utf8Text.substr(start, position - start));
        const std::string prefix =
            std::string(command) + ": character " + std::to_string(character) + ", " + name;
        if (!byte)
            Fail(prefix + ", has no Windows-1251 code");
        const std::uint8_t code = core::TLcdTextEncoder::LcdCode(*byte);
        const std::string shown = WhatTheDisplayShowsAt(code);
        Fail(prefix + ", is not shown as itself on this display" +
             (shown.empty() ? " (its code would be 0x" + core::HexByte(code) + ")"
                            : ": its code 0x" + core::HexByte(code) + " shows " + shown));
    }
    return bytes;
}

} // namespace

namespace {

int LineLengthOption(std::string_view command, const std::optional<std::string>& value) {
    if (!value)
        return DefaultLineLength;
    for (const int length : core::LineLengths)
        if (*value == std::to_string(length))
            return length;
    Fail(std::string(command) + ": --max " + Quoted(*value) + " is not " + LineLengthList());
}

} // namespace

std::string RunLcd(std::span<const std::string> args) {
    constexpr std::string_view Command = "lcd";
    static constexpr std::array<TOptionRule, 3> Rules{
        {{"--max", true}, {"--c-string", false}, {"--c-array", false}}};
    const TParsedArgs parsed = ParseArgs(Command, args, Rules);
    const std::string& text = OnePositional(Command, "TEXT", parsed);
    const int lineLength = LineLengthOption(Command, parsed.Value("--max"));
    const bool cString = parsed.Has("--c-string"), cArray = parsed.Has("--c-array");
    if (cString && cArray)
        Fail(std::string(Command) + ": --c-string and --c-array exclude each other");

    const std::string bytes = Cp1251Text(Command, text);
    if (cArray && bytes.empty())
        Fail(std::string(Command) +
             ": --c-array needs a TEXT of at least one character (C has no empty array)");
    if (bytes.size() > static_cast<std::size_t>(lineLength))
        Fail(std::string(Command) + ": TEXT has " + std::to_string(bytes.size()) +
             " characters, more than the line length " + std::to_string(lineLength));

    core::TLcdTextEncoder encoder;
    const std::string line = encoder.Encode(bytes);
    if (!cString && !cArray)
        return core::cp1251::ToUtf8(line) + "\n";

    const auto& buffer = encoder.LcdCodeBuffer();
    std::string codes(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(bytes.size()));
    return (cString ? CStringLiteral(codes) : CInitialiserList(codes)) + "\n";
}

namespace {

int NumberSystemOption(std::string_view command, const std::optional<std::string>& value) {
    if (!value || *value == "16")
        return core::NumberSystemHexadecimal;
    if (*value == "10")
        return core::NumberSystemDecimal;
    if (*value == "2")
        return core::NumberSystemBinary;
    Fail(std::string(command) + ": --base " + Quoted(*value) + " is not 2, 10 or 16");
}

} // namespace

std::string RunSeg(std::span<const std::string> args) {
    constexpr std::string_view Command = "seg";
    static constexpr std::array<TOptionRule, 2> Rules{{{"--wiring", true}, {"--base", true}}};
    const TParsedArgs parsed = ParseArgs(Command, args, Rules);
    const std::string& segments = OnePositional(Command, "SEGMENTS", parsed);
    const core::SlotBits wiring = ParseWiring(Command, parsed.Value("--wiring"));
    const int numberSystem = NumberSystemOption(Command, parsed.Value("--base"));
    const core::SegmentStates states = ParseSegments(Command, segments);

    const auto [cathode, anode] = SegmentCodes(states, wiring, numberSystem);
    return "cathode " + cathode + "\nanode " + anode + "\n";
}

namespace {

// The usual seven-segment shapes of 0-9, A, b, C, d, E, F.
constexpr std::array<std::string_view, 16> DigitShapes{
    "abcdef",  "bc",     "abdeg",  "abcdg", "bcfg", "acdfg", "acdefg", "abc",
    "abcdefg", "abcdfg", "abcefg", "cdefg", "adef", "bcdeg", "adefg",  "aefg"};

} // namespace

std::string RunDigits(std::span<const std::string> args) {
    constexpr std::string_view Command = "digits";
    static constexpr std::array<TOptionRule, 2> Rules{{{"--wiring", true}, {"--anode", false}}};
    const TParsedArgs parsed = ParseArgs(Command, args, Rules);
    NoPositionals(Command, parsed);
    const core::SlotBits wiring = ParseWiring(Command, parsed.Value("--wiring"));
    const bool anode = parsed.Has("--anode");

    std::string list = "{";
    for (std::size_t digit = 0; digit < DigitShapes.size(); ++digit) {
        const auto codes = SegmentCodes(ParseSegments(Command, DigitShapes[digit]), wiring,
                                        core::NumberSystemHexadecimal);
        list += (digit == 0 ? "" : ", ") + (anode ? codes.second : codes.first);
    }
    return list + "}\n";
}

namespace {

std::string RightAligned(int value, std::size_t width) {
    std::string text = std::to_string(value);
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

} // namespace

std::string RunGlyphs(std::span<const std::string> args) {
    constexpr std::string_view Command = "glyphs";
    static constexpr std::array<TOptionRule, 1> Rules{{{"--dots", false}}};
    const TParsedArgs parsed = ParseArgs(Command, args, Rules);
    NoPositionals(Command, parsed);
    const bool dots = parsed.Has("--dots");

    std::string text = "index  row  column  code\n";
    const auto& cells = core::TExtraGlyphTable::Cells();
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const core::TGlyphCell& cell = cells[index];
        text += RightAligned(static_cast<int>(index), 5) + RightAligned(cell.row, 5) +
                RightAligned(cell.column, 8) + "  0x" + core::HexByte(cell.code) + "\n";
        if (!dots)
            continue;
        for (const std::uint8_t row : cell.dots) {
            text += "       ";
            for (int dot = 4; dot >= 0; --dot) // bit 4 is the leftmost dot
                text += (row >> dot & 1) != 0 ? '#' : '.';
            text += '\n';
        }
    }
    return text;
}

} // namespace cli
