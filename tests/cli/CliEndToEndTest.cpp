// The real executable: what main() adds to the library is the exit code and
// the two streams, so a few runs check exactly those.
#include "CliTestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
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
        {"lcd", "25°C"},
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

#ifdef _WIN32
// Windows lets a command line carry an unpaired surrogate, which is no
// character: the tool must refuse it as it refuses any bad input, not crash.
TEST(CliEndToEnd, UnpairedSurrogateInTheCommandLineExitsTwo) {
    const std::vector<std::vector<std::wstring>> cases{
        {L"lcd", std::wstring{L'\xD83D'}},
        {L"lcd", std::wstring{L'\xDE00', L'a'}},
        {L"lcd", std::wstring{L'x', L'\xD83D', L'y'}},
        {std::wstring{L'\xDC00'}},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.size());
        const cli_test::TRun run = cli_test::RunExecutableUtf16(args);
        EXPECT_EQ(run.code, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("znakomer-cli: argument " + std::to_string(args.size())))
            << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}

// With no SIGPIPE on Windows, a pipe whose reader has gone fails the write:
// exit 1, and a message that says so.
TEST(CliEndToEnd, PipeWithoutAReader) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"lcd", "a"}, {"glyphs", "--dots"}, {"--help"}}) {
        SCOPED_TRACE(testing::PrintToString(args));
        const cli_test::TRun run = cli_test::RunExecutableIntoClosedPipe(args);
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(run.err, "znakomer-cli: cannot write the output: the reader closed the pipe\n");
    }
}

TEST(CliEndToEnd, CharactersBeyondUtf16UnitsArriveWhole) {
    // U+1F600 needs a surrogate pair; the tool must see the one character and
    // reject it as no Windows-1251 letter, not two broken halves.
    const cli_test::TRun run = RunExecutable({"lcd", "a\xF0\x9F\x98\x80"});
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("znakomer-cli: lcd: ")) << run.err;
    EXPECT_NE(run.err.find("1F600"), std::string::npos) << run.err;
}
#endif

#ifndef _WIN32
// As the standard tools do: a result that cannot be written is a failure, with one message.
TEST(CliEndToEnd, OutputThatCannotBeWrittenExitsOneWithAMessage) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"lcd", "a"}, {"glyphs", "--dots"}, {"--help"}}) {
        SCOPED_TRACE(testing::PrintToString(args));
        const cli_test::TRun run = cli_test::RunExecutableWritingTo(args, "/dev/full");
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(run.err, std::string("znakomer-cli: cannot write the output: ") +
                               std::strerror(ENOSPC) + "\n");
    }
    // Bad input still says so, with nothing to write.
    const cli_test::TRun bad = cli_test::RunExecutableWritingTo({"lcd", "中"}, "/dev/full");
    EXPECT_EQ(bad.code, 2);
    EXPECT_TRUE(bad.err.starts_with("znakomer-cli: lcd: ")) << bad.err;
}

// `znakomer-cli glyphs --dots | head -1`: once the reader has gone, SIGPIPE ends
// the tool quietly, as it ends cat or grep (141 in the shell). Where the caller
// ignores SIGPIPE, the write fails instead: that is exit 1 with the message.
TEST(CliEndToEnd, PipeWithoutAReader) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"lcd", "a"}, {"glyphs", "--dots"}, {"--help"}}) {
        SCOPED_TRACE(testing::PrintToString(args));
        const cli_test::TRun ended = cli_test::RunExecutableIntoClosedPipe(args, false);
        EXPECT_EQ(ended.code, 141);
        EXPECT_EQ(ended.err, "");
        const cli_test::TRun ignored = cli_test::RunExecutableIntoClosedPipe(args, true);
        EXPECT_EQ(ignored.code, 1);
        EXPECT_EQ(ignored.err,
                  "znakomer-cli: cannot write the output: the reader closed the pipe\n");
    }
    const cli_test::TRun bad = cli_test::RunExecutableIntoClosedPipe({"lcd", "中"}, false);
    EXPECT_EQ(bad.code, 2);
    EXPECT_TRUE(bad.err.starts_with("znakomer-cli: lcd: ")) << bad.err;
}
#endif
