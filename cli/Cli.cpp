#include "cli/Cli.h"

#include "core/Cp1251.h"
#include "core/ExtraGlyphTable.h"
#include "core/HexByte.h"
#include "core/LcdTextEncoder.h"
#include "core/SegmentCoder.h"
#include "core/Utf8.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

#ifndef ZNAKOMER_VERSION
#error "ZNAKOMER_VERSION must be defined by the build (the CMake project version)"
#endif

namespace cli {

namespace {

constexpr std::string_view HelpText = R"(Usage: znakomer-cli COMMAND [OPTIONS] [ARGUMENT]
The conversions of the Znakomer window, for build scripts.

Commands:
  lcd [--max N] [--c-string | --c-array] TEXT
      The HD44780 (Cyrillic character generator) codes of a UTF-8 TEXT.
      Prints the line the window's memo shows: for each character "0x", the code
      in two hex digits, the character in parentheses and two spaces.
      --c-string  print the codes as one C string literal instead, e.g.
                  "\xA8p\xB8\xB3" "e\xBF" (a literal is split where a hex digit
                  follows a \x escape; ", \ and ? are escaped)
      --c-array   print the codes as a C initialiser list, e.g. {0xA8, 0x70}
      --max N     line length: @LINE_LENGTHS@ (default @DEFAULT_LINE_LENGTH@); a longer
                  TEXT is an error
      TEXT may hold only what the display shows as itself: space to z
      (U+0020-U+007A) and the 66 Russian letters (А-Я, а-я, Ё, ё). Any other
      character is an error, because the display shows something else at its
      code: at { | } ~ extra glyphs (see glyphs), at °, № or a no-break space
      Russian letters, at control codes user-defined glyphs.

  seg [--wiring W] [--base 2|10|16] SEGMENTS
      The port byte that lights SEGMENTS of a seven-segment digit. SEGMENTS are
      the letters a-g and dp (the point) in any order, e.g. abcdef; an empty
      argument ("") means all dark. Prints two lines:
        cathode CODE    the common-cathode code (a set bit lights its segment)
        anode CODE      the common-anode code (its complement)
      CODE is written as the window writes it: --base 16 (default) 0x3F,
      --base 10 63, --base 2 00111111 (port bit 7 first).

  digits [--wiring W] [--anode]
      The codes of the hexadecimal digits 0-9, A, b, C, d, E, F as a C
      initialiser list of sixteen hex bytes, common cathode unless --anode.

  glyphs [--dots]
      The 30 extra glyphs of the picker, one line each: index, row, column and
      LCD code, after a header line. --dots adds each glyph's 5 by 7 dot pattern
      (# lit, . dark) below its line.

Wiring:
  --wiring W gives the port bit of every segment as name=bit pairs separated
  by commas, all eight segments each on its own bit 0-7. The default, as the
  window starts, is @INITIAL_WIRING@.

Options may come before or after the argument; -- ends the options, so that a
TEXT may start with -. Option values are given as --max 16 or --max=16.

  -h, --help     print this help and exit
  --version      print the version and exit

Exit status: 0 on success; 2 on bad input (an unknown command, option, segment
or character, a bad wiring, a text too long, a missing argument), with one
message on stderr and nothing on stdout; 1 when the result cannot be written
(a full disk, a closed output), with one message on stderr.
)";

// Bad input: the message for stderr, without the program name.
struct TUsageError {
    std::string message;
};

[[noreturn]] void Fail(std::string message) {
    throw TUsageError{std::move(message)};
}

bool IsControlCode(char32_t codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

// Text in quotes, as a message shows it: each character whole, and as \xHH each
// byte of a control code and each byte that is no part of a valid UTF-8
// character, so that a message stays one line of valid UTF-8 whatever an
// argument holds.
std::string Quoted(std::string_view text) {
    std::string quoted = "'";
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t start = position;
        const std::optional<char32_t> codePoint = core::utf8::DecodeNext(text, position);
        if (codePoint && !IsControlCode(*codePoint)) {
            quoted += text.substr(start, position - start);
            continue;
        }
        if (!codePoint)
            position = start + 1;
        for (std::size_t byte = start; byte < position; ++byte) {
            quoted += "\\x";
            core::AppendHexByte(quoted, static_cast<std::uint8_t>(text[byte]));
        }
    }
    return quoted + "'";
}

// The length of the character at `position`: one byte where none begins there.
std::size_t CharacterLength(std::string_view text, std::size_t position) {
    std::size_t next = position;
    return core::utf8::DecodeNext(text, next) ? next - position : 1;
}

// ---- the command line ----------------------------------------------------------

struct TOptionRule {
    std::string_view name; // with its dashes, e.g. "--max"
    bool takesValue;
};

struct TParsedArgs {
    std::vector<std::string> positionals;
    std::vector<std::pair<std::string_view, std::string>>
        options; // option name, value ("" for a flag)

    std::optional<std::string> Value(std::string_view name) const {
        for (const auto& [option, value] : options)
            if (option == name)
                return value;
        return std::nullopt;
    }
    bool Has(std::string_view name) const { return Value(name).has_value(); }
};

bool LooksLikeOption(std::string_view arg) {
    return arg.size() > 1 && arg.front() == '-';
}

// Parses the arguments after the command against the command's options.
TParsedArgs ParseArgs(std::string_view command, std::span<const std::string> args,
                      std::span<const TOptionRule> rules) {
    TParsedArgs parsed;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || !LooksLikeOption(arg)) {
            parsed.positionals.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        const std::size_t equals = arg.find('=');
        const std::string_view name = std::string_view(arg).substr(0, equals);
        const auto rule = std::find_if(rules.begin(), rules.end(),
                                       [&](const TOptionRule& s) { return s.name == name; });
        if (rule == rules.end())
            Fail(std::string(command) + ": unknown option " + Quoted(name));
        if (parsed.Has(rule->name))
            Fail(std::string(command) + ": option " + std::string(rule->name) + " is given twice");

        std::string value;
        if (rule->takesValue) {
            if (equals != std::string::npos)
                value = arg.substr(equals + 1);
            else if (i + 1 < args.size())
                value = args[++i];
            else
                Fail(std::string(command) + ": option " + std::string(rule->name) +
                     " needs a value");
        } else if (equals != std::string::npos) {
            Fail(std::string(command) + ": option " + std::string(rule->name) + " takes no value");
        }
        parsed.options.emplace_back(rule->name, std::move(value));
    }
    return parsed;
}

const std::string& OnePositional(std::string_view command, std::string_view what,
                                 const TParsedArgs& parsed) {
    if (parsed.positionals.empty())
        Fail(std::string(command) + ": missing " + std::string(what));
    if (parsed.positionals.size() > 1)
        Fail(std::string(command) + ": unexpected argument " + Quoted(parsed.positionals[1]) +
             " (one " + std::string(what) + " only; quote it if it holds spaces)");
    return parsed.positionals.front();
}

void NoPositionals(std::string_view command, const TParsedArgs& parsed) {
    if (!parsed.positionals.empty())
        Fail(std::string(command) + ": unexpected argument " + Quoted(parsed.positionals.front()));
}

// ---- segments and wiring -------------------------------------------------------

// The slot of a segment name, as the window numbers its selectors.
std::optional<std::size_t> SlotOf(std::string_view name) {
    for (std::size_t slot = 0; slot < core::SegmentNames.size(); ++slot)
        if (core::SegmentNames[slot] == name)
            return slot;
    return std::nullopt;
}

// "abcdef", "dp", "" ...: the letters a-g and the token dp in any order.
// Naming a segment twice lights it all the same.
core::SegmentStates ParseSegments(std::string_view command, std::string_view segments) {
    core::SegmentStates states{};
    for (std::size_t i = 0; i < segments.size();) {
        const std::size_t length = segments.substr(i, 2) == "dp" ? 2 : 1;
        const std::optional<std::size_t> slot = SlotOf(segments.substr(i, length));
        if (!slot)
            Fail(std::string(command) + ": unknown segment " +
                 Quoted(segments.substr(i, CharacterLength(segments, i))) + " in " +
                 Quoted(segments) + " (segments are a-g and dp)");
        states[*slot] = 1;
        i += length;
    }
    return states;
}

// The window's starting wiring: a on bit 0, b on bit 1, ... dp on bit 7.
core::SlotBits ParseWiring(std::string_view command, const std::optional<std::string>& wiring) {
    if (!wiring)
        return core::InitialSlotBits;

    const std::string prefix = std::string(command) + ": --wiring: ";
    constexpr int Unset = -1;
    core::SlotBits bits;
    bits.fill(Unset);
    std::array<std::optional<std::size_t>, 8> slotOnBit{};

    std::string_view rest = *wiring;
    while (true) {
        const std::size_t comma = rest.find(',');
        const std::string_view item = rest.substr(0, comma);
        const std::size_t equals = item.find('=');
        if (equals == std::string_view::npos)
            Fail(prefix + Quoted(item) + " is not segment=bit (e.g. a=0)");
        const std::string_view name = item.substr(0, equals), bitText = item.substr(equals + 1);
        const std::optional<std::size_t> slot = SlotOf(name);
        if (!slot)
            Fail(prefix + "unknown segment " + Quoted(name) + " (segments are a-g and dp)");
        if (bitText.size() != 1 || bitText[0] < '0' || bitText[0] > '7')
            Fail(prefix + "bit " + Quoted(bitText) + " of segment " + std::string(name) +
                 " is not 0-7");
        const int bit = bitText[0] - '0';
        if (bits[*slot] != Unset)
            Fail(prefix + "segment " + std::string(name) + " is given twice");
        if (const auto other = slotOnBit[static_cast<std::size_t>(bit)])
            Fail(prefix + "bit " + std::string(bitText) + " is given to both " +
                 std::string(core::SegmentNames[*other]) + " and " + std::string(name));
        bits[*slot] = bit;
        slotOnBit[static_cast<std::size_t>(bit)] = *slot;

        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    // Each segment in its order a, b, c, d, e, f, g, dp, for a stable message.
    for (const std::string_view name : {"a", "b", "c", "d", "e", "f", "g", "dp"})
        if (bits[*SlotOf(name)] == Unset)
            Fail(prefix + "segment " + std::string(name) +
                 " is left out (give every one of a-g and dp a bit)");
    return bits;
}

// The window's two result texts for lit segments on a wiring, from a fresh coder:
// with every bit named by the wiring, nothing of an earlier state survives.
std::pair<std::string, std::string> SegmentCodes(const core::SegmentStates& states,
                                                 const core::SlotBits& wiring, int numberSystem) {
    core::TSegmentCoder coder;
    coder.ApplySelectors(states, wiring);
    return {*coder.FormatCathode(numberSystem), *coder.FormatAnode(numberSystem)};
}

// ---- the commands --------------------------------------------------------------

// "U+" and at least four hex digits, as a code point is written.
std::string CodePointText(char32_t codePoint) {
    std::string hex;
    for (char32_t rest = codePoint; rest != 0 || hex.size() < 4; rest >>= 4)
        hex.insert(hex.begin(), "0123456789ABCDEF"[rest & 0xF]);
    return "U+" + hex;
}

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
        const std::optional<char32_t> codePoint = core::utf8::DecodeNext(utf8Text, position);
        if (!codePoint)
            Fail(std::string(command) + ": TEXT is not valid UTF-8 (at byte " +
                 std::to_string(start + 1) + ")");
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

// The longest line, as much as the encoder takes.
constexpr int DefaultLineLength = core::LineLengths.back();

// "8, 12, 16, 20, 24 or 40": the line lengths the window's chooser offers.
std::string LineLengthList() {
    std::string list;
    for (std::size_t i = 0; i < core::LineLengths.size(); ++i) {
        if (i > 0)
            list += i + 1 < core::LineLengths.size() ? ", " : " or ";
        list += std::to_string(core::LineLengths[i]);
    }
    return list;
}

int LineLengthOption(std::string_view command, const std::optional<std::string>& value) {
    if (!value)
        return DefaultLineLength;
    for (const int length : core::LineLengths)
        if (*value == std::to_string(length))
            return length;
    Fail(std::string(command) + ": --max " + Quoted(*value) + " is not " + LineLengthList());
}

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

int NumberSystemOption(std::string_view command, const std::optional<std::string>& value) {
    if (!value || *value == "16")
        return core::NumberSystemHexadecimal;
    if (*value == "10")
        return core::NumberSystemDecimal;
    if (*value == "2")
        return core::NumberSystemBinary;
    Fail(std::string(command) + ": --base " + Quoted(*value) + " is not 2, 10 or 16");
}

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

// The usual seven-segment shapes of 0-9, A, b, C, d, E, F.
constexpr std::array<std::string_view, 16> DigitShapes{
    "abcdef",  "bc",     "abdeg",  "abcdg", "bcfg", "acdfg", "acdefg", "abc",
    "abcdefg", "abcdfg", "abcefg", "cdefg", "adef", "bcdeg", "adefg",  "aefg"};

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

std::string RightAligned(int value, std::size_t width) {
    std::string text = std::to_string(value);
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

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

// "a=0,b=1,...": the wiring as --wiring takes it, the segments in letter order.
std::string WiringText(const core::SlotBits& bits) {
    std::string text;
    for (const std::string_view name : {"a", "b", "c", "d", "e", "f", "g", "dp"})
        text += (text.empty() ? "" : ",") + std::string(name) + "=" +
                std::to_string(bits[*SlotOf(name)]);
    return text;
}

std::string Help() {
    std::string text(HelpText);
    const std::pair<std::string_view, std::string> fills[] = {
        {"@LINE_LENGTHS@", LineLengthList()},
        {"@DEFAULT_LINE_LENGTH@", std::to_string(DefaultLineLength)},
        {"@INITIAL_WIRING@", WiringText(core::InitialSlotBits)},
    };
    for (const auto& [placeholder, fill] : fills)
        text.replace(text.find(placeholder), placeholder.size(), fill);
    return text;
}

std::string Run(std::span<const std::string> args) {
    // --help and --version win wherever they stand before a "--".
    const auto end = std::find(args.begin(), args.end(), "--");
    if (std::find_if(args.begin(), end,
                     [](const std::string& a) { return a == "--help" || a == "-h"; }) != end)
        return Help();
    if (std::find(args.begin(), end, "--version") != end)
        return std::string(ProgramName) + " " + ZNAKOMER_VERSION + "\n";

    if (args.empty() || args.front() == "--")
        Fail("missing command: lcd, seg, digits or glyphs (see --help)");
    const std::string& command = args.front();
    const std::span<const std::string> rest = args.subspan(1);
    if (command == "lcd")
        return RunLcd(rest);
    if (command == "seg")
        return RunSeg(rest);
    if (command == "digits")
        return RunDigits(rest);
    if (command == "glyphs")
        return RunGlyphs(rest);
    if (LooksLikeOption(command))
        Fail("unknown option " + Quoted(command) + " (see --help)");
    Fail("unknown command " + Quoted(command) + ": use lcd, seg, digits or glyphs (see --help)");
}

constexpr bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

} // namespace

int RunCli(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    try {
        const std::string result = Run(args); // whole, so that a failure writes nothing to out
        out << result;
        return ExitSuccess;
    } catch (const TUsageError& error) {
        err << ProgramName << ": " << error.message << '\n';
        return ExitUsage;
    }
}

std::string CStringLiteral(std::string_view bytes) {
    std::string literal = "\"";
    bool afterHexEscape = false;
    for (const char c : bytes) {
        const auto byte = static_cast<std::uint8_t>(c);
        if (byte < 0x20 || byte > 0x7E) { // control codes, DEL and everything above ASCII
            literal += "\\x";
            core::AppendHexByte(literal, byte);
            afterHexEscape = true;
            continue;
        }
        // A \x escape takes every hex digit that follows, so the literal ends first.
        if (afterHexEscape && IsHexDigit(c))
            literal += "\" \"";
        afterHexEscape = false;
        switch (c) {
        case '"':
            literal += "\\\"";
            break;
        case '\\':
            literal += "\\\\";
            break;
        case '?': // every ?, so that no ??= or the like can form a trigraph
            literal += "\\?";
            break;
        default:
            literal += c;
        }
    }
    return literal + "\"";
}

std::string CInitialiserList(std::string_view bytes) {
    std::string list = "{";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        list += i == 0 ? "0x" : ", 0x";
        core::AppendHexByte(list, static_cast<std::uint8_t>(bytes[i]));
    }
    return list + "}";
}

} // namespace cli
