// znakomer-cli.exe on a Windows console, read back from the console's screen:
// what a user sees in a console window, whatever its code page, and the same
// bytes as on Linux wherever the output is a file or NUL instead.
#include "CliTestSupport.h"
#include "Win32ChildProcess.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace {

// One command line for the console host: the tool's arguments, and the host's
// options before it (a code page for it and all that follow, a file for its
// stdout or stderr).
struct TCommand {
    std::vector<std::wstring> hostOptions;
    std::vector<std::string> args;
};

// What the console showed after one command line.
struct TShown {
    std::string screen; // the console's rows, trailing spaces cut, each ended by "\n"
    int code = -1;
};

// A work file is removed when it can be. Under Wine the console, which
// outlives the host for a moment, may still hold a file the host wrote its
// report to: a file left then is harmless, since each carries the process id.
void RemoveWorkFile(const std::filesystem::path& path) {
    std::error_code stillOpen;
    std::filesystem::remove(path, stillOpen);
}

// The commands, one after the other on one console; one result each, in order.
std::vector<TShown> RunOnConsole(const std::vector<TCommand>& commands) {
    std::vector<std::wstring> hostArgs;
    for (const TCommand& command : commands) {
        hostArgs.insert(hostArgs.end(), command.hostOptions.begin(), command.hostOptions.end());
        std::wstring commandLine =
            cli_test::CommandLineArgument(std::filesystem::path(ZNAKOMER_CLI_EXE).wstring());
        for (const std::string& arg : command.args)
            commandLine += L" " + cli_test::CommandLineArgument(cli_test::Utf8ToUtf16(arg));
        hostArgs.push_back(commandLine);
    }
    const std::filesystem::path reportPath = cli_test::WorkFile(".screen"),
                                errPath = cli_test::WorkFile(".host-stderr");
    const int code =
        cli_test::RunWin32ChildProcess(ZNAKOMER_CLI_CONSOLE_HOST, hostArgs, reportPath, errPath);
    const std::string report = cli_test::ReadFile(reportPath), err = cli_test::ReadFile(errPath);
    RemoveWorkFile(reportPath);
    RemoveWorkFile(errPath);
    EXPECT_EQ(code, 0) << err;
    EXPECT_EQ(err, "");

    std::vector<TShown> shown;
    for (std::size_t start = 0; start < report.size();) {
        const std::size_t end = report.find("\fexit ", start);
        const std::size_t next = report.find('\n', end);
        if (end == std::string::npos || next == std::string::npos)
            break;
        shown.push_back(
            {report.substr(start, end - start), std::stoi(report.substr(end + 6, next - end - 6))});
        start = next + 1;
    }
    EXPECT_EQ(shown.size(), commands.size()) << report;
    shown.resize(commands.size());
    return shown;
}

} // namespace

TEST(CliConsole, ResultsAndMessagesShowRightInEveryCodePage) {
    struct TRow {
        std::vector<std::string> args;
        std::string screen;
        int code;
    };
    const std::vector<TRow> everyCodePage{
        {{"lcd", "Привет"}, "0xA8(П)  0x70(р)  0xB8(и)  0xB3(в)  0x65(е)  0xBF(т)\n", 0},
        // Each line starts at the left edge: the line ends reach the console as line ends.
        {{"seg", "abcdef"}, "cathode 0x3F\nanode 0xC0\n", 0},
        // A message on stderr, with a character of no Russian code page.
        {{"lcd", "25°C"},
         "znakomer-cli: lcd: character 3, U+00B0 '°', is not shown as itself on this display: "
         "its code 0xB0 shows the letter Ю\n",
         2},
    };
    const std::vector<TRow> once{
        // A whole line of forty characters, ё and щ among them.
        {{"lcd", "Съешь же ещё этих мягких французских бул"},
         "0x43(С)  0xC2(ъ)  0x65(е)  0xC1(ш)  0xC4(ь)  0x20( )  0xB6(ж)  0x65(е)  0x20( )  "
         "0x65(е)  0xE6(щ)  0xB5(ё)  0x20( )  0xC5(э)  0xBF(т)  0xB8(и)  0x78(х)  0x20( )  "
         "0xBC(м)  0xC7(я)  0xB4(г)  0xBA(к)  0xB8(и)  0x78(х)  0x20( )  0xE4(ф)  0x70(р)  "
         "0x61(а)  0xBD(н)  0xE5(ц)  0x79(у)  0xB7(з)  0x63(с)  0xBA(к)  0xB8(и)  0x78(х)  "
         "0x20( )  0xB2(б)  0x79(у)  0xBB(л)\n",
         0},
        {{"lcd", "a中"},
         "znakomer-cli: lcd: character 2, U+4E2D '中', has no Windows-1251 code\n",
         2},
    };
    // The console's own code page (437 under Wine in an English locale) first,
    // then the one "chcp 65001" sets and the two Russian ones; a code page
    // holds for the command lines after it.
    std::vector<TCommand> commands;
    std::vector<std::pair<std::string, const TRow*>> expected;
    for (const TRow& row : once) {
        commands.push_back({{}, row.args});
        expected.emplace_back("own code page", &row);
    }
    for (const std::wstring codePage : {L"", L"65001", L"866", L"1251"}) {
        for (const TRow& row : everyCodePage) {
            commands.push_back({{}, row.args});
            expected.emplace_back(
                "code page " + (codePage.empty() ? std::string("own")
                                                 : std::string(codePage.begin(), codePage.end())),
                &row);
        }
        if (!codePage.empty())
            commands[commands.size() - everyCodePage.size()].hostOptions = {L"--code-page",
                                                                            codePage};
    }
    const std::vector<TShown> shown = RunOnConsole(commands);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(expected[i].first + ": " + testing::PrintToString(expected[i].second->args));
        EXPECT_EQ(shown[i].code, expected[i].second->code);
        EXPECT_EQ(shown[i].screen, expected[i].second->screen);
    }
}

TEST(CliConsole, LongOutputShowsWhole) {
    // 241 lines in one write: every line on the screen, in order, none run
    // together (and none of them ends in a space, which the screen would not show).
    const cli_test::TRun library = cli_test::RunLibrary({"glyphs", "--dots"});
    ASSERT_EQ(library.code, 0);
    const std::vector<TShown> shown = RunOnConsole({{{}, {"glyphs", "--dots"}}});
    EXPECT_EQ(shown[0].code, 0);
    EXPECT_EQ(shown[0].screen, library.out);
}

// A console is a character device, and so is NUL; a redirected stream is a
// file. Each stream takes its own route: the one on the console shows text,
// the other gets the bytes the Linux tool writes, "\n" line ends and all.
TEST(CliConsole, FilesAndNulBesideAConsoleGetTheBytes) {
    const std::filesystem::path segPath = cli_test::WorkFile(".seg"),
                                lcdPath = cli_test::WorkFile(".lcd"),
                                errPath = cli_test::WorkFile(".stderr");
    const std::vector<TShown> shown = RunOnConsole({
        {{L"--stdout", segPath.wstring()}, {"seg", "--base", "2", "bcdp"}},
        {{L"--code-page", L"65001", L"--stdout", lcdPath.wstring()}, {"lcd", "Дача"}},
        {{L"--stderr", errPath.wstring()}, {"lcd", "中"}},
        {{L"--stdout", L"NUL"}, {"lcd", "Привет"}},
        {{L"--stdout", L"NUL"}, {"lcd", "中"}}, // the message still shows
    });
    EXPECT_EQ(shown[0].code, 0);
    EXPECT_EQ(shown[0].screen, "");
    EXPECT_EQ(cli_test::ReadFile(segPath), "cathode 10000110\nanode 01111001\n");
    EXPECT_EQ(shown[1].code, 0);
    EXPECT_EQ(shown[1].screen, "");
    EXPECT_EQ(cli_test::ReadFile(lcdPath), "0xE0(Д)  0x61(а)  0xC0(ч)  0x61(а)  \n");
    EXPECT_EQ(shown[2].code, 2);
    EXPECT_EQ(shown[2].screen, "");
    EXPECT_EQ(cli_test::ReadFile(errPath),
              "znakomer-cli: lcd: character 1, U+4E2D '中', has no Windows-1251 code\n");
    EXPECT_EQ(shown[3].code, 0);
    EXPECT_EQ(shown[3].screen, "");
    EXPECT_EQ(shown[4].code, 2);
    EXPECT_EQ(shown[4].screen,
              "znakomer-cli: lcd: character 1, U+4E2D '中', has no Windows-1251 code\n");
    for (const auto& path : {segPath, lcdPath, errPath})
        RemoveWorkFile(path);
}
