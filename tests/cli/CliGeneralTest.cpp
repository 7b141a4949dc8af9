// znakomer-cli glyphs, --help, --version and the command itself.
#include "CliTestSupport.h"

#include "cli/Cli.h"
#include "core/ExtraGlyphTable.h"
#include "core/HexByte.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using cli_test::RunLibrary;

namespace {

// std::getline drops each '\n', so output that ends in a newline gives no empty last element.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

// There are thirty table cells plus the header, making 31 lines. Exact column widths are checked
// only on the first and last rows. The loop parses every other row by whitespace and compares it
// with TExtraGlyphTable::Cells in order.
TEST(CliGlyphs, ListsTheThirtyGlyphsOfTheTable) {
    const cli_test::TRun run = RunLibrary({"glyphs"});
    ASSERT_EQ(run.code, cli::ExitSuccess);
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 31u);
    EXPECT_EQ(lines[0], "index  row  column  code");
    EXPECT_EQ(lines[1], "    0    0       0  0x7B");
    EXPECT_EQ(lines[30], "   29    4       5  0xFF");
    const auto& cells = core::TExtraGlyphTable::Cells();
    for (std::size_t index = 0; index < cells.size(); ++index) {
        std::istringstream line(lines[index + 1]);
        std::size_t readIndex;
        int row, column;
        std::string code;
        line >> readIndex >> row >> column >> code;
        EXPECT_EQ(readIndex, index);
        EXPECT_EQ(row, cells[index].row);
        EXPECT_EQ(column, cells[index].column);
        EXPECT_EQ(code, "0x" + core::HexByte(cells[index].code));
    }
}

// With --dots, each glyph takes eight lines: its table line, then seven dot rows indented by seven
// spaces. That gives 1 + 30 * 8 lines, and glyph 29's dot rows start at 1 + 29 * 8 + 1 = 234.
TEST(CliGlyphs, DotsDrawEachPattern) {
    const cli_test::TRun run = RunLibrary({"glyphs", "--dots"});
    ASSERT_EQ(run.code, cli::ExitSuccess);
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 1u + 30u * 8u);
    EXPECT_EQ(lines[1], "    0    0       0  0x7B");
    // Glyph 0: rows 17 15 15 15 17 00 00.
    const std::vector<std::string> first{"#.###", "#.#.#", "#.#.#", "#.#.#",
                                         "#.###", ".....", "....."};
    for (std::size_t row = 0; row < first.size(); ++row)
        EXPECT_EQ(lines[2 + row], "       " + first[row]);
    // Glyph 29 is all lit.
    for (std::size_t row = 0; row < 7; ++row)
        EXPECT_EQ(lines[1 + 29 * 8 + 1 + row], "       #####");
}

// --anode is accepted by digits but must be refused here, like any stray argument.
TEST(CliGlyphs, TakesNoArgument) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"glyphs", "1"}, {"glyphs", "--anode"}}) {
        const cli_test::TRun run = RunLibrary(args);
        EXPECT_EQ(run.code, cli::ExitUsage);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("znakomer-cli: glyphs: ")) << run.err;
    }
}

// --help wins wherever it stands, even after "seg abx", an input that seg alone refuses. Each form
// must print the same text naming every command and option.
TEST(CliGeneral, HelpDescribesEveryCommand) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--help"}, {"-h"}, {"lcd", "--help"}, {"seg", "abx", "--help"}}) {
        const cli_test::TRun run = RunLibrary(args);
        EXPECT_EQ(run.code, cli::ExitSuccess);
        EXPECT_EQ(run.err, "");
        for (const std::string word :
             {"Usage: znakomer-cli", "lcd", "--c-string", "--c-array", "--max", "seg", "--wiring",
              "--base", "cathode", "anode", "digits", "--anode", "glyphs", "--dots", "--version",
              "a=0,b=1,c=2,d=3,e=4,f=5,g=6,dp=7", "8, 12, 16, 20, 24 or 40 (default 40)"})
            EXPECT_NE(run.out.find(word), std::string::npos) << word;
        EXPECT_EQ(run.out.find('@'), std::string::npos) << "a placeholder left unfilled";
    }
}

// ZNAKOMER_EXPECTED_VERSION comes from outside this file, so the test follows the project version
// without editing.
TEST(CliGeneral, VersionIsTheProjectVersion) {
    const cli_test::TRun run = RunLibrary({"--version"});
    EXPECT_EQ(run.code, cli::ExitSuccess);
    EXPECT_EQ(run.out, std::string("znakomer-cli ") + ZNAKOMER_EXPECTED_VERSION + "\n");
    EXPECT_EQ(run.err, "");
}

// "--" ends option parsing, so "lcd" after it is not taken as a command. Command names are
// case-sensitive. An unknown option gets only the "(see --help)" hint and not the command list.
TEST(CliGeneral, MissingOrUnknownCommandIsAnError) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{},
         "znakomer-cli: missing command: lcd, seg, digits, glyphs, cgram or display (see "
         "--help)\n"},
        {{"bogus"},
         "znakomer-cli: unknown command 'bogus': use lcd, seg, digits, glyphs, cgram or display "
         "(see "
         "--help)\n"},
        {{"--bogus"}, "znakomer-cli: unknown option '--bogus' (see --help)\n"},
        {{"LCD", "a"},
         "znakomer-cli: unknown command 'LCD': use lcd, seg, digits, glyphs, cgram or display (see "
         "--help)\n"},
        {{"--", "lcd", "a"},
         "znakomer-cli: missing command: lcd, seg, digits, glyphs, cgram or display (see "
         "--help)\n"},
    };
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const cli_test::TRun run = RunLibrary(args);
        EXPECT_EQ(run.code, cli::ExitUsage);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, message);
    }
}
