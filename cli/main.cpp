#include "cli/Cli.h"
#include "cli/Output.h"

#include <cstdio>
#include <string>
#include <vector>

#ifdef _WIN32
#include "cli/Utf16.h"

#include <fcntl.h>
#include <io.h>
#include <optional>
#include <string_view>
#include <utility>
#endif

namespace {

// The result is written in one go and checked, as the standard tools check
// theirs: a result that could not be written (a full disk, a pipe whose reader
// is gone while SIGPIPE is ignored) is no success, and the one message says why.
int Run(const std::vector<std::string>& args) {
    std::string out, err;
    const int code = cli::RunCli(args, out, err);
    if (!err.empty())
        cli::TOutput(stderr).Write(err);
    cli::TOutput output(stdout);
    if (output.Write(out))
        return code;
    cli::TOutput(stderr).Write(std::string(cli::ProgramName) +
                               ": cannot write the output: " + output.Error() + "\n");
    return cli::ExitFailure;
}

} // namespace

#ifdef _WIN32

// Windows hands the command line over as UTF-16; the narrow argv would be in
// the ANSI code page, which has no room for most of what `lcd` takes.
// Both streams are switched to binary mode, so the tool writes the same bytes
// to a file or a pipe as everywhere else: UTF-8 with "\n" line ends. Text mode
// would make them "\r\n", and a build script that reads the codes would then
// get a stray "\r" on every line on one platform only.
int wmain(int argc, wchar_t** argv) {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);

    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        const std::wstring_view wide(argv[i]);
        std::optional<std::string> utf8 =
            cli::Utf16ToUtf8(std::u16string(wide.begin(), wide.end()));
        if (!utf8) {
            cli::TOutput(stderr).Write(std::string(cli::ProgramName) + ": argument " +
                                       std::to_string(i) +
                                       " is no text: it holds an unpaired UTF-16 surrogate\n");
            return cli::ExitUsage;
        }
        args.push_back(std::move(*utf8));
    }
    return Run(args);
}

#else

int main(int argc, char** argv) {
    return Run(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
}

#endif
