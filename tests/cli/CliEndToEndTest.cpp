// The real executable: what main() adds to the library is the exit code and
// the two streams, so a few runs check exactly those.
#include "CliTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using cli_test::RunExecutable;

TEST(CliEndToEnd, LcdPrintsTheMemoLine) {
    const cli_test::TRun run = RunExecutable({"lcd", "Привет"});
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out, "0xA8(П)  0x70(р)  0xB8(и)  0xB3(в)  0x65(е)  0xBF(т)  \n");
    EXPECT_EQ(run.err, "");
}

TEST(CliEndToEnd, SegAndDigits) {
    EXPECT_EQ(RunExecutable({"seg", "abcdef"}).out, "cathode 0x3F\nanode 0xC0\n");
    const cli_test::TRun dark = RunExecutable({"seg", ""});
    EXPECT_EQ(dark.code, 0);
    EXPECT_EQ(dark.out, "cathode 0x00\nanode 0xFF\n");
    EXPECT_EQ(RunExecutable({"digits", "--anode"}).code, 0);
}

TEST(CliEndToEnd, VersionExitsZero) {
    const cli_test::TRun run = RunExecutable({"--version"});
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out, std::string("znakomer-cli ") + ZNAKOMER_EXPECTED_VERSION + "\n");
}

TEST(CliEndToEnd, BadInputExitsTwoWithNothingOnStdout) {
    const std::vector<std::vector<std::string>> cases{
        {},
        {"--bogus"},
        {"lcd"},
        {"lcd", "中"},
        {"lcd", "--max", "8", "ПриветПривет"},
        {"lcd", "--max", "9", "a"},
        {"seg", "abx"},
        {"seg", "--wiring", "a=0,b=0,c=2,d=3,e=4,f=5,g=6,dp=7", "a"},
        {"digits", "--wiring", "a=0,b=1"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const cli_test::TRun run = RunExecutable(args);
        EXPECT_EQ(run.code, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("znakomer-cli: ")) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}
