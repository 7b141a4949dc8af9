#include "cli/Cli.h"

#include "cli/Cgram.h"
#include "cli/Commands.h"
#include "cli/Display.h"
#include "cli/Help.h"
#include "cli/Messages.h"
#include "cli/Options.h"

#include <algorithm>
#include <exception>
#include <new>

#ifndef ZNAKOMER_VERSION
#error "ZNAKOMER_VERSION must be defined by the build (the CMake project version)"
#endif

namespace cli {

namespace {

std::string Run(std::span<const std::string> args) {
    // --help and --version win wherever they stand before a "--".
    const auto end = std::find(args.begin(), args.end(), "--");
    if (std::find_if(args.begin(), end,
                     [](const std::string& a) { return a == "--help" || a == "-h"; }) != end)
        return Help();
    if (std::find(args.begin(), end, "--version") != end)
        return std::string(ProgramName) + " " + ZNAKOMER_VERSION + "\n";

    if (args.empty() || args.front() == "--")
        Fail("missing command: lcd, seg, digits, glyphs, cgram or display (see --help)");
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
    if (command == "cgram")
        return RunCgram(rest);
    if (command == "display")
        return RunDisplay(rest);
    if (LooksLikeOption(command))
        Fail("unknown option " + Quoted(command) + " (see --help)");
    Fail("unknown command " + Quoted(command) +
         ": use lcd, seg, digits, glyphs, cgram or display (see --help)");
}

} // namespace

int RunCli(std::span<const std::string> args, std::string& out, std::string& err) {
    try {
        out += Run(args); // whole, so that a failure adds nothing to out
        return ExitSuccess;
    } catch (const TUsageError& error) {
        err += std::string(ProgramName) + ": " + error.message + "\n";
        return ExitUsage;
    } catch (const std::bad_alloc&) {
        // Every input is bounded, so this takes a machine short of memory; it
        // still ends with a message and a status, never an abort.
        err += std::string(ProgramName) + ": out of memory\n";
        return ExitFailure;
    } catch (const std::exception& error) {
        err += std::string(ProgramName) + ": internal error: " + error.what() + "\n";
        return ExitFailure;
    }
}

} // namespace cli
