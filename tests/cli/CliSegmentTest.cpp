// znakomer-cli seg and digits: the window's seven-segment codes for any wiring.
#include "CliTestSupport.h"

#include "cli/Cli.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

using cli_test::RunLibrary;

namespace {

// The default wiring in the CLI's own syntax; ExampleInEveryBase checks that passing it gives the
// same codes as giving no --wiring.
constexpr std::string_view DefaultWiring = "a=0,b=1,c=2,d=3,e=4,f=5,g=6,dp=7";

// The segments in letter order, which is also the port bit of each in the
// default wiring.
constexpr std::array<std::string_view, 8> Letters{"a", "b", "c", "d", "e", "f", "g", "dp"};

// A wiring: the port bit of each segment, in letter order.
using TWiring = std::array<int, 8>;

// Each wiring is a permutation of 0-7, so every segment has its own port bit, as the CLI requires
// (see BadWiringsAreErrors).
const std::vector<TWiring> Wirings{
    {0, 1, 2, 3, 4, 5, 6, 7}, // the default
    {7, 6, 5, 4, 3, 2, 1, 0}, // reversed
    {3, 0, 6, 1, 7, 2, 5, 4}, // scrambled
    {1, 2, 3, 4, 5, 6, 7, 0}, // turned by one
    {6, 4, 2, 0, 7, 5, 3, 1}, // a-d on the even bits downwards, e-dp on the odd ones
};

// Builds the --wiring value from a table: {7,6,5,4,3,2,1,0} becomes
// "a=7,b=6,c=5,d=4,e=3,f=2,g=1,dp=0", with a comma before every pair but the first.
std::string WiringArgument(const TWiring& bitOf) {
    std::string wiring;
    for (std::size_t i = 0; i < Letters.size(); ++i)
        wiring += (i ? "," : "") + std::string(Letters[i]) + "=" + std::to_string(bitOf[i]);
    return wiring;
}

// What the same segments give on another wiring: the default-wired byte with
// each bit i moved to bit bitOf[i].
unsigned Moved(unsigned defaultByte, const TWiring& bitOf) {
    // Example: the digit 0 is 0x3F (bits 0-5) on the default wiring; on the reversed wiring bits
    // 0-5 move to 7-2, giving 0xFC.
    unsigned moved = 0;
    for (std::size_t i = 0; i < bitOf.size(); ++i)
        if (defaultByte >> i & 1)
            moved |= 1u << bitOf[i];
    return moved;
}

// A byte as the CLI writes it in each base.
std::string InBase(unsigned byte, int base) {
    // Base 2 is always eight digits with no prefix, base 16 is 0x and two upper-case digits, and
    // base 10 has no padding: 0xC0 comes out as "11000000", "0xC0" and "192".
    if (base == 2) {
        std::string digits; // bit 7 first
        for (int bit = 7; bit >= 0; --bit)
            digits += (byte >> bit & 1) ? '1' : '0';
        return digits;
    }
    // Eight chars hold "0xFF" or "255" and the terminating NUL, with room to spare.
    char text[8];
    if (base == 16)
        std::snprintf(text, sizeof text, "0x%02X", byte);
    else
        std::snprintf(text, sizeof text, "%u", byte);
    return text;
}

// Lit segments by letter index; on the default wiring, segment i lights bit i.
struct TLitCase {
    std::vector<std::size_t> lit;
    // The byte on the default wiring, where letter index equals bit: {0, 3, 6} (a, d, g) gives
    // 0x49.
    unsigned DefaultByte() const {
        unsigned byte = 0;
        for (const std::size_t letter : lit)
            byte |= 1u << letter;
        return byte;
    }
    // Joins the letters with no separator, so {6, 7} gives "gdp", and the CLI has to read dp as
    // one segment after g.
    std::string Argument() const {
        std::string text;
        for (const std::size_t letter : lit)
            text += Letters[letter];
        return text;
    }
};

// The empty set checks the all-dark byte, the full set 0xFF, and {6, 7} the joined "gdp".
const std::vector<TLitCase> LitCases{
    {{}},                       // all dark
    {{0, 1, 2, 3, 4, 5}},       // the digit 0
    {{7}},                      // the point alone
    {{0, 1, 2, 3, 4, 5, 6, 7}}, // all lit
    {{1, 2}},
    {{6, 7}},
    {{0, 3, 6}},
    {{4}},
};

} // namespace

TEST(CliSeg, ExampleInEveryBase) {
    // Hex is the default base. The anode code is the cathode code with every bit flipped: 0x3F
    // (63) gives 0xC0 (255 - 63 = 192).
    EXPECT_EQ(RunLibrary({"seg", "abcdef"}).out, "cathode 0x3F\nanode 0xC0\n");
    EXPECT_EQ(RunLibrary({"seg", "--base", "16", "abcdef"}).out, "cathode 0x3F\nanode 0xC0\n");
    EXPECT_EQ(RunLibrary({"seg", "--base", "10", "abcdef"}).out, "cathode 63\nanode 192\n");
    EXPECT_EQ(RunLibrary({"seg", "--base", "2", "abcdef"}).out,
              "cathode 00111111\nanode 11000000\n");
    EXPECT_EQ(RunLibrary({"seg", "--wiring", std::string(DefaultWiring), "abcdef"}).out,
              "cathode 0x3F\nanode 0xC0\n");
}

TEST(CliSeg, AWiringMovesTheBitsOfTheDefaultByte) {
    // Every wiring × lit case × base is run. The expected text is computed apart from the CLI, by
    // Moved and InBase, with anode as 255 minus the cathode byte; ASSERT_EQ ends the test at the
    // first failing run.
    for (const TWiring& wiring : Wirings) {
        for (const TLitCase& c : LitCases) {
            const unsigned cathode = Moved(c.DefaultByte(), wiring);
            for (const int base : {2, 10, 16}) {
                SCOPED_TRACE("seg --wiring " + WiringArgument(wiring) + " --base " +
                             std::to_string(base) + " '" + c.Argument() + "'");
                const cli_test::TRun run =
                    RunLibrary({"seg", "--wiring", WiringArgument(wiring), "--base",
                                std::to_string(base), c.Argument()});
                ASSERT_EQ(run.code, cli::ExitSuccess) << run.err;
                EXPECT_EQ(run.out, "cathode " + InBase(cathode, base) + "\nanode " +
                                       InBase(255 - cathode, base) + "\n");
            }
        }
    }
}

TEST(CliSeg, SegmentOrderDoesNotMatter) {
    // Letters may come in any order and may repeat. "dpd" is read as dp then d, bits 7 and 3: 0x80
    // | 0x08 = 0x88, and the anode code is 0x77.
    EXPECT_EQ(RunLibrary({"seg", "fedcba"}).out, RunLibrary({"seg", "abcdef"}).out);
    EXPECT_EQ(RunLibrary({"seg", "dpa"}).out, RunLibrary({"seg", "adp"}).out);
    EXPECT_EQ(RunLibrary({"seg", "adp"}).out, "cathode 0x81\nanode 0x7E\n");
    EXPECT_EQ(RunLibrary({"seg", "dpd"}).out, "cathode 0x88\nanode 0x77\n"); // dp, then d
    EXPECT_EQ(RunLibrary({"seg", "aa"}).out, RunLibrary({"seg", "a"}).out);
}

TEST(CliSeg, EmptyArgumentIsAllDark) {
    // An empty argument lights nothing: cathode 0x00, anode 0xFF; the --base=2 form with = is
    // accepted.
    EXPECT_EQ(RunLibrary({"seg", ""}).out, "cathode 0x00\nanode 0xFF\n");
    EXPECT_EQ(RunLibrary({"seg", "--base=2", ""}).out, "cathode 00000000\nanode 11111111\n");
}

TEST(CliSeg, BadSegmentsAreErrors) {
    // Upper case, p alone (only part of dp), a space and a comma are each unknown segments.
    for (const std::string segments : {"x", "abch", "A", "p", "a b", "d,p"}) {
        SCOPED_TRACE(segments);
        const cli_test::TRun run = RunLibrary({"seg", segments});
        EXPECT_EQ(run.code, cli::ExitUsage);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("znakomer-cli: seg: unknown segment '")) << run.err;
    }
    // The message names the first unknown segment, quotes the whole argument and ends with the
    // list of valid segments.
    EXPECT_EQ(RunLibrary({"seg", "abx"}).err,
              "znakomer-cli: seg: unknown segment 'x' in 'abx' (segments are a-g and dp)\n");
}

// A message quotes whole characters, control codes and stray bytes as \xHH
// and other characters that would show as nothing as \uHHHH, so that it stays
// one line of valid UTF-8; such a character alone is named by its number.
TEST(CliSeg, UnknownSegmentIsQuotedWhole) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"ab€", "unknown segment '€' in 'ab€'"},
        {"aЖ", "unknown segment 'Ж' in 'aЖ'"},
        {"a😀", "unknown segment '😀' in 'a😀'"},
        {"a\xE2\x82", "unknown segment '\\xE2' in 'a\\xE2\\x82'"},
        // clang-format off
        {"a\xFF" "b", "unknown segment '\\xFF' in 'a\\xFFb'"},
        // clang-format on
        {"a\nb", "unknown segment U+000A in 'a\\x0Ab'"},
        {"\u0085", "unknown segment U+0085 in '\\u0085'"},
        {"a\u200Bb", "unknown segment U+200B in 'a\\u200Bb'"},
        {"\uFEFFa", "unknown segment U+FEFF in '\\uFEFFa'"},
        {"\u0301", "unknown segment U+0301 in '\\u0301'"},
        {"\U000E0001", "unknown segment U+E0001 in '\\U000E0001'"},
    };
    for (const auto& [segments, message] : cases) {
        SCOPED_TRACE(segments);
        const cli_test::TRun run = RunLibrary({"seg", segments});
        EXPECT_EQ(run.code, cli::ExitUsage);
        EXPECT_EQ(run.err, "znakomer-cli: seg: " + message + " (segments are a-g and dp)\n");
    }
    // Option values are quoted the same way: the tab inside --base's value is written \x09.
    EXPECT_EQ(RunLibrary({"seg", "--base", "1\t6", "a"}).err,
              "znakomer-cli: seg: --base '1\\x096' is not 2, 10 or 16\n");
}

TEST(CliSeg, BadWiringsAreErrors) {
    // When b and later segments are missing, the message names b; the cases also cover a
    // duplicate, an unknown segment, a bit past 7, an empty bit, a leading zero, a trailing comma
    // (an empty pair), a pair without = and an empty wiring.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"a=0,b=0,c=2,d=3,e=4,f=5,g=6,dp=7", "bit 0 is given to both a and b"},
        {"a=0,b=1,c=2,d=3,e=4,f=5,g=6",
         "segment dp is left out (give every one of a-g and dp a bit)"},
        {"a=0", "segment b is left out (give every one of a-g and dp a bit)"},
        {"a=0,a=1,c=2,d=3,e=4,f=5,g=6,dp=7", "segment a is given twice"},
        {"a=0,b=1,c=2,d=3,e=4,f=5,g=6,x=7", "unknown segment 'x' (segments are a-g and dp)"},
        {"a=0,b=1,c=2,d=3,e=4,f=5,g=6,dp=8", "bit '8' of segment dp is not 0-7"},
        {"a=0,b=1,c=2,d=3,e=4,f=5,g=6,dp=", "bit '' of segment dp is not 0-7"},
        {"a=0,b=1,c=2,d=3,e=4,f=5,g=6,dp=07", "bit '07' of segment dp is not 0-7"},
        {"a=0,b=1,c=2,d=3,e=4,f=5,g=6,dp=7,", "'' is not segment=bit (e.g. a=0)"},
        {"a0", "'a0' is not segment=bit (e.g. a=0)"},
        {"", "'' is not segment=bit (e.g. a=0)"},
    };
    for (const auto& [wiring, message] : cases) {
        SCOPED_TRACE(wiring);
        // seg and digits both take --wiring and give the same message after their own command
        // prefix; seg also needs its SEGMENTS argument, so "a" is appended.
        for (const std::string command : {"seg", "digits"}) {
            std::vector<std::string> args{command, "--wiring", wiring};
            if (command == "seg")
                args.push_back("a");
            const cli_test::TRun run = RunLibrary(args);
            EXPECT_EQ(run.code, cli::ExitUsage);
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err, "znakomer-cli: " + command + ": --wiring: " + message + "\n");
        }
    }
}

TEST(CliSeg, BadCommandLinesAreErrors) {
    // Only 2, 10 and 16 are bases, so 8 and "0x10" are refused. --anode without --text and --max
    // (an lcd option) are errors for seg.
    const std::vector<std::vector<std::string>> cases{
        {"seg"},
        {"seg", "a", "b"},
        {"seg", "--base", "8", "a"},
        {"seg", "--base", "0x10", "a"},
        {"seg", "--base"},
        {"seg", "--anode", "a"},
        {"seg", "--max", "8", "a"},
        {"seg", "--wiring"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const cli_test::TRun run = RunLibrary(args);
        EXPECT_EQ(run.code, cli::ExitUsage);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("znakomer-cli: seg: ")) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}

namespace {

// 0-9, A, b, C, d, E, F on the default wiring, common cathode.
constexpr std::array<unsigned, 16> DefaultDigits{0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07,
                                                 0x7F, 0x6F, 0x77, 0x7C, 0x39, 0x5E, 0x79, 0x71};

} // namespace

TEST(CliDigits, DefaultWiringGivesTheUsualTable) {
    // digits prints the sixteen codes as a C initialiser list in hex. --anode flips every bit:
    // 0x3F becomes 0xC0, 0x06 becomes 0xF9.
    const cli_test::TRun run = RunLibrary({"digits"});
    EXPECT_EQ(run.code, cli::ExitSuccess);
    EXPECT_EQ(run.out, "{0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, "
                       "0x7F, 0x6F, 0x77, 0x7C, 0x39, 0x5E, 0x79, 0x71}\n");
    EXPECT_EQ(RunLibrary({"digits", "--anode"}).out,
              "{0xC0, 0xF9, 0xA4, 0xB0, 0x99, 0x92, 0x82, 0xF8, "
              "0x80, 0x90, 0x88, 0x83, 0xC6, 0xA1, 0x86, 0x8E}\n");
}

TEST(CliDigits, AWiringMovesTheBitsOfEveryDigit) {
    // The expected list is DefaultDigits, each moved by Moved, flipped for --anode and written by
    // InBase. The ", " goes before every entry once expected holds more than its opening brace.
    for (const TWiring& wiring : Wirings) {
        for (const bool anode : {false, true}) {
            SCOPED_TRACE(WiringArgument(wiring) + (anode ? " --anode" : ""));
            std::string expected = "{";
            for (const unsigned digit : DefaultDigits) {
                const unsigned cathode = Moved(digit, wiring);
                expected +=
                    (expected.size() > 1 ? ", " : "") + InBase(anode ? 255 - cathode : cathode, 16);
            }
            std::vector<std::string> args{"digits", "--wiring", WiringArgument(wiring)};
            if (anode)
                args.push_back("--anode");
            const cli_test::TRun run = RunLibrary(args);
            ASSERT_EQ(run.code, cli::ExitSuccess) << run.err;
            EXPECT_EQ(run.out, expected + "}\n");
        }
    }
}

TEST(CliDigits, BadCommandLinesAreErrors) {
    // digits takes no positional argument and no --base, and --anode only once and without a
    // value.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"digits", "0"},
                                               {"digits", "--base", "16"},
                                               {"digits", "--anode", "--anode"},
                                               {"digits", "--anode=1"}}) {
        SCOPED_TRACE(testing::PrintToString(args));
        const cli_test::TRun run = RunLibrary(args);
        EXPECT_EQ(run.code, cli::ExitUsage);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("znakomer-cli: digits: ")) << run.err;
    }
}

// Words: each character a digit in its usual shape, a point on the digit before.
// The codes are the shapes' segments on the default wiring (a bit 0 ... g bit 6, dp bit 7).
TEST(CliSegText, EachCharacterIsADigitOfTheArray) {
    // Each row's arguments follow "seg". A point joins the digit before it: 3 is 0x4F, and with dp
    // (bit 7) it is 0xCF, so "3.14" gives three entries. A lone point is a digit of its own: 0x80,
    // whose anode code is 0x7F. In the lists, --base 2 adds an 0b prefix, which the SEGMENTS
    // output does not.
    struct Row {
        std::vector<std::string> args;
        const char* out;
    } const rows[] = {
        {{"--text", "Err"}, "{0x79, 0x50, 0x50}"},        // adefg, eg, eg
        {{"--text", "donE"}, "{0x5E, 0x5C, 0x54, 0x79}"}, // bcdeg, cdeg, ceg, adefg
        {{"--text", "PLAY"}, "{0x73, 0x38, 0x77, 0x6E}"}, // abefg, def, abcefg, y: bcdfg
        {{"--text", "PLAY", "--anode"}, "{0x8C, 0xC7, 0x88, 0x91}"},
        {{"--text", "3.14"}, "{0xCF, 0x06, 0x66}"}, // abcdg + dp, bc, bcfg
        {{"--text", "3.14", "--base", "10"}, "{207, 6, 102}"},
        {{"--text", "3.14", "--base", "2"}, "{0b11001111, 0b00000110, 0b01100110}"},
        {{"--text", "-5°"}, "{0x40, 0x6D, 0x63}"}, // g, acdfg, abfg
        {{"--text", ".", "--anode"}, "{0x7F}"},
        {{"--text", "1,", "--wiring", "a=7,b=6,c=5,d=4,e=3,f=2,g=1,dp=0"}, "{0x61}"},
    };
    // In the reversed-wiring row, 1 lights b and c, which move to bits 6 and 5 (0x60), and the
    // comma, taken as a point, lights dp on bit 0: 0x61.
    for (const Row& row : rows) {
        std::vector<std::string> args{"seg"};
        args.insert(args.end(), row.args.begin(), row.args.end());
        SCOPED_TRACE(testing::PrintToString(args));
        const cli_test::TRun run = RunLibrary(args);
        EXPECT_EQ(run.code, cli::ExitSuccess) << run.err;
        EXPECT_EQ(run.out, std::string(row.out) + "\n");
    }
}

TEST(CliSegText, WhatNoDigitShowsIsAnError) {
    // The cases are K with no digit shape, the Cyrillic Ж, a tab named only by its number, an
    // empty --text refused as lcd --c-array refuses it, invalid UTF-8 with its byte position,
    // --text given together with a SEGMENTS argument, and --anode without --text.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"seg", "--text", "OK"},
         "seg: --text: character 2, U+004B 'K', is no shape a seven-segment digit can show"},
        {{"seg", "--text", "ЖЖ"},
         "seg: --text: character 1, U+0416 'Ж', is no shape a seven-segment digit can show"},
        {{"seg", "--text", "a\tb"},
         "seg: --text: character 2, U+0009, is no shape a seven-segment digit can show"},
        {{"seg", "--text", ""}, "seg: --text needs at least one character (C has no empty array)"},
        {{"seg", "--text", "ab\xFF"}, "seg: --text is not valid UTF-8 (at byte 3)"},
        {{"seg", "--text", "Err", "abc"}, "seg: unexpected argument 'abc'"},
        {{"seg", "--anode", "abc"}, "seg: --anode goes with --text (SEGMENTS prints both codes)"},
    };
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const cli_test::TRun run = RunLibrary(args);
        EXPECT_EQ(run.code, cli::ExitUsage);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "znakomer-cli: " + message + "\n");
    }
}
