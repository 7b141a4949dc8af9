#pragma once
// Starting a program on Windows as a shell would, but without one: cmd.exe
// would read the command line in the ANSI code page and lose every Cyrillic
// argument, so the tests call CreateProcessW with a UTF-16 command line.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace cli_test {

// Runs `program` with `args`, quoted so that the C runtime's parser gives them
// back unchanged, its standard output and error written to the two files.
// Waits for it and returns its exit code; fails the test and returns -1 if it
// cannot be started.
int RunWin32ChildProcess(const std::filesystem::path& program,
                         const std::vector<std::wstring>& args,
                         const std::filesystem::path& outPath,
                         const std::filesystem::path& errPath);

// The same with its standard output a pipe whose reading end is closed
// before it starts.
int RunWin32ChildProcessIntoClosedPipe(const std::filesystem::path& program,
                                       const std::vector<std::wstring>& args,
                                       const std::filesystem::path& errPath);

// The argument as a command line holds it, so that the C runtime's parser gives
// it back unchanged.
std::wstring CommandLineArgument(std::wstring_view arg);

// UTF-8 as UTF-16 (what Windows' own conversion makes of it).
std::wstring Utf8ToUtf16(std::string_view utf8);

} // namespace cli_test
