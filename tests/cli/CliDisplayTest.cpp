// display: the options, the preview, and every error as one message with
// nothing on stdout.

#include "CliTestSupport.h"

#include "cli/Cli.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using cli_test::RunLibrary;
using cli_test::TRun;

namespace {

// Each of the eight rows, split by '/', is five dots with '#' lit, so ".##.." reads as binary
// 01100 and loads as 0x0C, and "#..#." as 10010, 0x12.
const std::string Degree = ".##../#..#./#..#./.##../...../...../...../.....";

} // namespace

// An 8x1 preview prints eight dot rows per display line, each with eight five-dot cells split by
// spaces. Д and 1 fill the first two cells and the six others stay blank, so one shared `blanks`
// tail closes every row.
TEST(CliDisplay, PreviewDrawsEveryDotOfTheDisplay) {
    const TRun run = RunLibrary({"display", "--size", "8x1", "--rom", "a00", "Д1"});
    ASSERT_EQ(run.code, cli::ExitSuccess) << run.err;
    const std::string blanks = " ..... ..... ..... ..... ..... .....\n";
    EXPECT_EQ(run.out, ".#### ..#.." + blanks +     // Д from a slot, 1 from A00
                           "..#.# .##.." + blanks + //
                           "..#.# ..#.." + blanks + //
                           "..#.# ..#.." + blanks + //
                           ".#..# ..#.." + blanks + //
                           "#...# ..#.." + blanks + //
                           "##### .###." + blanks + //
                           "#...# ....." + blanks);
    EXPECT_EQ(run.err, "");
}

TEST(CliDisplay, TakesTheGeometryTheRomTheAddressesAndTheGlyphs) {
    // 16x2 on the Cyrillic generator unless told otherwise.
    const TRun plain = RunLibrary({"display", "--format", "c", "Да"});
    ASSERT_EQ(plain.code, cli::ExitSuccess) << plain.err;
    EXPECT_NE(plain.out.find("16x2, Cyrillic"), std::string::npos) << plain.out;
    // The default 16x2 Cyrillic run starts row 1 with command 0x80 (0x80 | address 0x00), then
    // sends the two data bytes of "Да". Each pair is {rs, byte}, with rs 0 for a command and 1 for
    // data.
    EXPECT_NE(plain.out.find("{0, 0x80}, {1, 0xE0}, {1, 0x61}, /* row 1 at 0x00 */"),
              std::string::npos)
        << plain.out;

    // Checks that the "--opt=value" form works and that --lines takes bare hex as well as 0x or 0X
    // prefixes. The three empty LINEs put "5°" on row 4.
    const TRun own = RunLibrary({"display", "--size=16x4", "--lines", "0x00,40,14,0X54", "--glyph",
                                 "°=" + Degree, "--format=c", "", "", "", "5°"});
    ASSERT_EQ(own.code, cli::ExitSuccess) << own.err;
    // 0x40 is the CGRAM address of slot 0 (0x40 | slot << 3), followed by the eight rows of
    // Degree. 0xD4 is 0x80 | 0x54, the fourth address given. ° is then written as 0x08, slot 0
    // plus 8, so no data byte is ever 0.
    EXPECT_NE(own.out.find("{0, 0x40}, {1, 0x0C}, {1, 0x12}, {1, 0x12}, {1, 0x0C}, {1, 0x00}, "
                           "{1, 0x00}, {1, 0x00}, {1, 0x00}, /* CGRAM slot 0: U+00B0 ° */\n"
                           "    {0, 0xD4}, {1, 0x35}, {1, 0x08}, /* row 4 at 0x54 */"),
              std::string::npos)
        << own.out;

    // Unlike 16x1, the one-piece 16x1 begins as a single line (16, 1). Ё comes from the A02 ROM as
    // 0xCB, and ж is drawn into slot 0 and printed as 0x08.
    const TRun arduino = RunLibrary(
        {"display", "--rom", "a02", "--size", "16x1-one-piece", "--format", "arduino", "Ёж"});
    ASSERT_EQ(arduino.code, cli::ExitSuccess) << arduino.err;
    EXPECT_NE(arduino.out.find("lcd.begin(16, 1)"), std::string::npos) << arduino.out;
    EXPECT_NE(arduino.out.find("lcd.print(\"\\xCB\\x08\");"), std::string::npos) << arduino.out;
}

// Every refusal must exit with ExitUsage, leave stdout empty and print exactly one line,
// "znakomer-cli: display: " followed by the message.
TEST(CliDisplay, RefusesWithOneMessageAndNothingOnStdout) {
    // This is a well-formed C=ART of eight five-dot rows. Giving it twice must trip only the
    // duplicate check.
    const std::string hearts = "♥=#...#/#...#/#...#/#...#/#...#/#...#/#...#/#...#";
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"display"}, "missing LINE (one argument a line of the display, \"\" for an empty one)"},
        {{"display", "--rom", "a01", "x"}, "--rom 'a01' is not cyrillic, a00, a02"},
        {{"display", "--size", "16x3", "x"},
         "--size '16x3' is not one of 8x1, 8x2, 16x1, 16x1-one-piece, 16x2, 16x4, 20x2, 20x4, "
         "24x2, 40x2, 40x4"},
        {{"display", "--format", "hex", "x"}, "--format 'hex' is not preview, c or arduino"},
        {{"display", "--lines", "00,4G", "x"},
         "--lines: '4G' is no DDRAM address (two hex digits, such as 40 or 0x40)"},
        {{"display", "--lines", "00,", "x"},
         "--lines: '' is no DDRAM address (two hex digits, such as 40 or 0x40)"},
        {{"display", "--size", "16x1", "--lines", "00", "x"},
         "--lines gives 1 address; a 16x1 takes 2 (by default 00,40)"},
        {{"display", "--size", "20x4", "--lines", "00,40,14,55", "x"},
         "--lines: address 4, 55: its 20 cells do not fit in one line of display memory (00-27 "
         "or 40-67)"},
        {{"display", "--size", "16x4", "--lines", "00,40,10", "x"},
         "--lines gives 3 addresses; a 16x4 takes 4 (by default 00,40,10,50)"},
        {{"display", "--size", "16x4", "--lines", "00,40,00,50", "x"},
         "--lines: addresses 1 and 3 share cells of display memory"},
        {{"display", "--size", "8x2", "a", "b", "c"}, "3 LINEs, more than the 2 of a 8x2"},
        {{"display", "--size", "8x2", "123456789ab"},
         "line 1 has 11 characters, 3 more than the 8 of a 8x2 row"},
        {{"display", "ok", "a{b"},
         "line 2, column 2, U+007B '{', is not shown by the Cyrillic character generator and no "
         "--glyph draws it"},
        {{"display", "--rom", "a00", "a\tb"},
         "line 1, column 2, U+0009, is not shown by the A00 character generator and no --glyph "
         "draws it"},
        {{"display", "ж\xCC\x86"},
         "line 1, column 1, U+0436 'ж' with the mark U+0306, composes into no character of this "
         "display"},
        {{"display", "a", "\xFF"}, "LINE 2 is not valid UTF-8 (at byte 1)"},
        {{"display", "--rom", "a02", "--glyph", "Д=" + Degree, "Д"},
         "--glyph U+0414 'Д': the A02 character generator shows this character itself; a glyph is "
         "for one it does not"},
        {{"display", "--glyph", hearts, "--glyph", hearts, "♥"},
         "--glyph for U+2665 '♥' is given twice"},
        {{"display", "--glyph", "♥", "x"},
         "--glyph '♥' is not C=ART (one character, =, its drawing)"},
        {{"display", "--glyph", "♥=#", "x"}, "--glyph '♥', row 1: 1 dots, not 5"},
        {{"display", "--rom", "a00", "бвгдж", "зилмн м"},
         "more than 8 glyphs for the controller (CGRAM holds 8): no slot for U+043C 'м' (line 2, "
         "column 4); U+043D 'н' (line 2, column 5)"},
        {{"display", "--rom", "a00", "--size", "40x4", "бвгд", "жзил", "фцчш", "щъыэю"},
         "more than 8 glyphs for one controller (CGRAM holds 8): no slot for U+044E 'ю' (line 4, "
         "column 5, the controller of lines 3-4)"},
        {{"display", "--bogus", "x"}, "unknown option '--bogus'"},
    };
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const TRun run = RunLibrary(args);
        EXPECT_EQ(run.code, cli::ExitUsage);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "znakomer-cli: display: " + message + "\n");
    }
}

TEST(CliDisplay, FillsEightSlotsOnEachOf40x4sControllers) {
    const TRun run = RunLibrary({"display", "--rom", "a00", "--size", "40x4", "--format", "c",
                                 "бвгд", "жзил", "фцчш", "щъыб"});
    ASSERT_EQ(run.code, cli::ExitSuccess) << run.err;
    EXPECT_NE(run.out.find("CGRAM slot 7: U+043B л"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("CGRAM slot 7: U+0431 б"), std::string::npos) << run.out;
}
