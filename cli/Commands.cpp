#include "cli/Commands.h"

#include "cli/Cgram.h"
#include "cli/Help.h"
#include "cli/Messages.h"
#include "cli/Options.h"
#include "cli/Segments.h"
#include "core/CSyntax.h"

#include "core/Composition.h"
#include "core/Cp1251.h"
#include "core/ExtraGlyphTable.h"
#include "core/HexByte.h"
#include "core/LcdTextEncoder.h"
#include "core/SegmentCoder.h"
#include "core/SegmentFont.h"
#include "core/UnseenCharacter.h"
#include "core/Utf8.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace cli {

namespace {

// What the display shows at an LCD code that is no character's own, where it
// is known: a Russian letter, the cent-like sign, an extra glyph of the picker
// or a user-defined glyph.
std::string WhatTheDisplayShowsAt(std::uint8_t code) {
    constexpr char32_t FirstCyrillic = 0x0400, LastCyrillic = 0x04FF; // not « » „ “ ” №
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const std::optional<char32_t> letter =
            core::cp1251::ToUnicode(static_cast<std::uint8_t>(byte));
        if (letter && *letter >= FirstCyrillic && *letter <= LastCyrillic &&
            core::IsShownAsItself(*letter) &&
            core::TLcdTextEncoder::LcdCode(static_cast<std::uint8_t>(byte)) == code) {
            std::string utf8;
            core::utf8::Append(utf8, *letter);
            return "the letter " + utf8;
        }
    }
    if (code == core::CentLikeSignCode)
        return "a sign like ¢, not a backslash";
    const auto& cells = core::TExtraGlyphTable::Cells();
    for (std::size_t index = 0; index < cells.size(); ++index)
        if (cells[index].code == code)
            return "extra glyph " + std::to_string(index) + " (see znakomer-cli glyphs)";
    constexpr std::uint8_t UserDefinedGlyphCodes = 0x10; // 00..0F
    if (code < UserDefinedGlyphCodes)
        return "a user-defined glyph";
    return {};
}

// A character as a text holds it: a code point and the combining marks that
// follow it, `end` the byte after them.
struct TCharacter {
    std::u32string codePoints;
    std::size_t end;
};

// The character that starts at byte `start` of valid UTF-8 text (nullopt at
// a byte of no valid character).
std::optional<TCharacter> CharacterAt(std::string_view text, std::size_t start) {
    std::size_t position = start;
    const std::optional<char32_t> first = core::utf8::DecodeNext(text, position);
    if (!first)
        return std::nullopt;
    TCharacter character{{*first}, position};
    for (std::size_t next = position; next < text.size(); character.end = next) {
        const std::optional<char32_t> mark = core::utf8::DecodeNext(text, next);
        if (!mark || !core::IsCombiningMark(*mark))
            break;
        character.codePoints.push_back(*mark);
    }
    return character;
}

// "U+0061 U+0308": the code points of a character, the first few of a long one.
std::string CodePointsText(std::u32string_view codePoints) {
    constexpr std::size_t Named = 8;
    std::string text;
    for (std::size_t i = 0; i < codePoints.size() && i < Named; ++i)
        text += (i == 0 ? "" : " ") + CodePointText(codePoints[i]);
    if (codePoints.size() > Named)
        text += " ... (" + std::to_string(codePoints.size()) + " code points)";
    return text;
}

// A character the display shows by a user-defined glyph, given by --glyph C=ART.
struct TGlyphOption {
    std::u32string character; // composed (core::Composed), so that any spelling of it matches
    std::string utf8;         // as given
    core::TGlyphRows rows;
};

// The glyphs of the --glyph options, in the order given: the first goes to
// slot 0, the next to slot 1 ... C may be written with combining marks.
std::vector<TGlyphOption> GlyphOptions(std::string_view command,
                                       const std::vector<std::string>& values) {
    if (values.size() > core::CgramSlotCount)
        Fail(std::string(command) + ": " + std::to_string(values.size()) +
             " --glyph options; the display holds 8 glyphs (slots 0-7)");
    std::vector<TGlyphOption> glyphs;
    for (const std::string& value : values) {
        const std::optional<TCharacter> given =
            value.empty() ? std::nullopt : CharacterAt(value, 0);
        if (!given || value.compare(given->end, 1, "=") != 0)
            Fail(std::string(command) + ": --glyph " + Quoted(value) +
                 " is not C=ART (one character, =, its drawing)");
        const std::string utf8 = value.substr(0, given->end);
        const std::u32string character = core::Composed(given->codePoints);
        if (character.size() == 1 && core::IsShownAsItself(character.front()))
            Fail(std::string(command) + ": --glyph " + CharacterName(utf8) +
                 ": the display shows this character itself; a glyph is for one it does not");
        for (const TGlyphOption& glyph : glyphs)
            if (glyph.character == character)
                Fail(std::string(command) + ": --glyph " + CharacterName(utf8) + " is given twice");
        glyphs.push_back({character, utf8,
                          GlyphOfArt(command, "--glyph " + CharacterName(utf8),
                                     std::string_view(value).substr(given->end + 1))});
    }
    return glyphs;
}

// Converts TEXT to Windows-1251 as the window takes it, or says what stands in
// the way: the window's entry takes only characters the display shows as themselves.
// A character of `glyphs` is the byte of its slot, 0x00..0x07: no character the
// display shows as itself has such a byte.
std::string Cp1251Text(std::string_view command, std::string_view utf8Text,
                       const std::vector<TGlyphOption>& glyphs) {
    std::string bytes;
    std::size_t position = 0, character = 1;
    for (; position < utf8Text.size(); ++character) {
        const std::size_t start = position;
        const std::optional<TCharacter> given = CharacterAt(utf8Text, start);
        if (!given)
            Fail(std::string(command) + ": TEXT is not valid UTF-8 (at byte " +
                 std::to_string(start + 1) + ")");
        position = given->end;
        // A letter with combining marks is one character, composed where it can
        // be (и + U+0306 is й); a mark that composes into nothing takes its
        // letter with it, since the letter alone is another character.
        const std::u32string composed = core::Composed(given->codePoints);
        const auto glyph = std::find_if(glyphs.begin(), glyphs.end(), [&](const TGlyphOption& g) {
            return g.character == composed;
        });
        if (glyph != glyphs.end()) {
            bytes.push_back(static_cast<char>(glyph - glyphs.begin()));
            continue;
        }
        const bool oneShown = composed.size() == 1 && core::IsShownAsItself(composed.front());
        if (given->codePoints.size() > 1 && !oneShown)
            Fail(std::string(command) + ": character " + std::to_string(character) + ", " +
                 CodePointsText(given->codePoints) + " " +
                 Quoted(utf8Text.substr(start, position - start)) +
                 ", has a mark that composes into no character of this display");
        const char32_t codePoint = composed.front(); // the character is one code point from here
        const std::optional<std::uint8_t> byte = core::cp1251::FromUnicode(codePoint);
        if (byte && core::IsShownAsItself(codePoint)) {
            bytes.push_back(static_cast<char>(*byte));
            continue;
        }
        // What would show as nothing is named by its number alone.
        std::string name = CodePointText(codePoint);
        if (!core::IsUnseen(codePoint))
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
    static constexpr std::array<TOptionRule, 4> Rules{
        {{"--max", true}, {"--c-string", false}, {"--c-array", false}, {"--glyph", true, true}}};
    const TParsedArgs parsed = ParseArgs(Command, args, Rules);
    const std::string& text = OnePositional(Command, "TEXT", parsed);
    const int lineLength = LineLengthOption(Command, parsed.Value("--max"));
    const bool cString = parsed.Has("--c-string"), cArray = parsed.Has("--c-array");
    if (cString && cArray)
        Fail(std::string(Command) + ": --c-string and --c-array exclude each other");
    const std::vector<TGlyphOption> glyphs = GlyphOptions(Command, parsed.Values("--glyph"));

    const std::string bytes = Cp1251Text(Command, text, glyphs);
    if (cArray && bytes.empty())
        Fail(std::string(Command) +
             ": --c-array needs a TEXT of at least one character (C has no empty array)");
    if (bytes.size() > static_cast<std::size_t>(lineLength))
        Fail(std::string(Command) + ": TEXT has " + std::to_string(bytes.size()) +
             " characters, more than the line length " + std::to_string(lineLength));

    core::TLcdTextEncoder encoder;
    std::string line = encoder.Encode(bytes);
    std::string result;
    if (!cString && !cArray) {
        // The entry of a glyph's character shows the character itself in its
        // parentheses, escaped as a message shows it where it would show as
        // nothing (a tab, a line feed), so that the line stays one line.
        constexpr std::size_t EntryLength = core::TLcdTextEncoder::EntryLength, CharacterIndex = 5;
        for (std::size_t start = 0; start < line.size(); start += EntryLength) {
            const auto slot = static_cast<std::uint8_t>(line[start + CharacterIndex]);
            std::string entry = core::cp1251::ToUtf8(line.substr(start, EntryLength));
            if (slot < glyphs.size())
                entry.replace(CharacterIndex, 1, Escaped(glyphs[slot].utf8));
            result += entry;
        }
        result += "\n";
    } else {
        const auto& buffer = encoder.LcdCodeBuffer();
        std::string codes(buffer.begin(),
                          buffer.begin() + static_cast<std::ptrdiff_t>(bytes.size()));
        if (cString) // 0x08..0x0F show the glyphs of slots 0..7 too, and keep NUL out of the string
            for (char& code : codes)
                if (static_cast<std::uint8_t>(code) < glyphs.size())
                    code = static_cast<char>(code + core::CgramSlotCount);
        result = (cString ? core::CStringLiteral(codes) : core::CInitialiserList(codes)) + "\n";
    }
    // What to write into the controller's CGRAM for each glyph, before the text.
    for (std::size_t slot = 0; slot < glyphs.size(); ++slot)
        result += "/* CGRAM slot " + std::to_string(slot) + ", " + Quoted(glyphs[slot].utf8) +
                  ": command 0x" +
                  core::HexByte(static_cast<std::uint8_t>(0x40 + core::CgramSlotCount * slot)) +
                  ", then its rows */ " + core::GlyphInitialiser(glyphs[slot].rows) + "\n";
    return result;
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

namespace {

// The lit segments of each character of --text, a digit each, points joined to
// the digit before (core/SegmentFont.h).
std::vector<core::SegmentStates> DigitsOfText(std::string_view command, std::string_view text) {
    std::u32string characters;
    std::vector<std::size_t> starts; // of each character, in bytes
    for (std::size_t position = 0; position < text.size();) {
        starts.push_back(position);
        const std::optional<char32_t> codePoint = core::utf8::DecodeNext(text, position);
        if (!codePoint)
            Fail(std::string(command) + ": --text is not valid UTF-8 (at byte " +
                 std::to_string(starts.back() + 1) + ")");
        characters.push_back(*codePoint);
    }
    if (characters.empty())
        Fail(std::string(command) + ": --text needs at least one character (C has no empty array)");
    const core::TSegmentText digits = core::SegmentsForText(characters);
    if (const auto unshown = digits.unshown) {
        const char32_t c = characters[*unshown];
        std::string name = CodePointText(c);
        if (!core::IsUnseen(c))
            name += " " +
                    Quoted(text.substr(starts[*unshown], CharacterLength(text, starts[*unshown])));
        Fail(std::string(command) + ": --text: character " + std::to_string(*unshown + 1) + ", " +
             name + ", is no shape a seven-segment digit can show");
    }
    return digits.digits;
}

// A code of the C array: the window's text, with 0b before the binary digits
// (C23 and C++14, and GCC and Clang before them).
std::string CCode(const std::string& text, int numberSystem) {
    return numberSystem == core::NumberSystemBinary ? "0b" + text : text;
}

} // namespace

std::string RunSeg(std::span<const std::string> args) {
    constexpr std::string_view Command = "seg";
    static constexpr std::array<TOptionRule, 4> Rules{
        {{"--wiring", true}, {"--base", true}, {"--text", true}, {"--anode", false}}};
    const TParsedArgs parsed = ParseArgs(Command, args, Rules);
    const std::optional<std::string> text = parsed.Value("--text");
    const core::SlotBits wiring = ParseWiring(Command, parsed.Value("--wiring"));
    const int numberSystem = NumberSystemOption(Command, parsed.Value("--base"));
    const bool anode = parsed.Has("--anode");

    if (text) {
        NoPositionals(Command, parsed);
        std::string list = "{";
        for (const core::SegmentStates& digit : DigitsOfText(Command, *text)) {
            const auto [cathodeCode, anodeCode] = SegmentCodes(digit, wiring, numberSystem);
            list += (list.size() == 1 ? "" : ", ") +
                    CCode(anode ? anodeCode : cathodeCode, numberSystem);
        }
        return list + "}\n";
    }
    if (anode)
        Fail(std::string(Command) + ": --anode goes with --text (SEGMENTS prints both codes)");
    const std::string& segments = OnePositional(Command, "SEGMENTS", parsed);
    const core::SegmentStates states = ParseSegments(Command, segments);
    const auto [cathode, anodeCode] = SegmentCodes(states, wiring, numberSystem);
    return "cathode " + cathode + "\nanode " + anodeCode + "\n";
}

namespace {

// The hexadecimal digits, as the display's usual shapes draw them.
constexpr std::u32string_view HexDigits = U"0123456789AbCdEF";

} // namespace

std::string RunDigits(std::span<const std::string> args) {
    constexpr std::string_view Command = "digits";
    static constexpr std::array<TOptionRule, 2> Rules{{{"--wiring", true}, {"--anode", false}}};
    const TParsedArgs parsed = ParseArgs(Command, args, Rules);
    NoPositionals(Command, parsed);
    const core::SlotBits wiring = ParseWiring(Command, parsed.Value("--wiring"));
    const bool anode = parsed.Has("--anode");

    std::string list = "{";
    for (const char32_t digit : HexDigits) {
        const auto codes =
            SegmentCodes(*core::SegmentsOf(digit), wiring, core::NumberSystemHexadecimal);
        list += (list.size() == 1 ? "" : ", ") + (anode ? codes.second : codes.first);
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
