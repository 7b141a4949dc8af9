#pragma once
// znakomer-cli: the window's conversions for build scripts. The whole tool lives
// in this library; main.cpp only hands it the command line and writes out its
// result.

#include <span>
#include <string>
#include <string_view>

namespace cli {

inline constexpr std::string_view ProgramName = "znakomer-cli"; // the prefix of every message

inline constexpr int ExitSuccess = 0;
inline constexpr int ExitFailure = 1; // the result could not be made (no memory) or written
inline constexpr int ExitUsage = 2;   // bad input of any kind; stdout then stays empty

// Runs one command. `args` are the arguments after the program name, UTF-8.
// Appends the result to `out` only when the command succeeds, and otherwise one
// line "znakomer-cli: ..." to `err`. Returns the process exit code.
int RunCli(std::span<const std::string> args, std::string& out, std::string& err);

} // namespace cli
