#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace cli_test {

struct TRun {
    int code;
    std::string out, err;
};

// RunCli on the arguments after the program name.
TRun RunLibrary(const std::vector<std::string>& args);

// The real znakomer-cli in a child process, its streams captured through files.
TRun RunExecutable(const std::vector<std::string>& args);

#ifdef _WIN32
// The same with a command line as Windows has it, which may hold what no UTF-8
// text can (an unpaired surrogate).
TRun RunExecutableUtf16(const std::vector<std::wstring>& args);

// The same with its stdout a pipe whose reader has gone before it starts.
TRun RunExecutableIntoClosedPipe(const std::vector<std::string>& args);
#else
// The same in a shell whose memory is limited to `megabytes` (ulimit -v).
TRun RunExecutableInMemory(const std::vector<std::string>& args, int megabytes);

// The same with its stdout sent to `stdoutTo` (such as /dev/full); `out` stays empty.
TRun RunExecutableWritingTo(const std::vector<std::string>& args, const std::string& stdoutTo);

// The same with its stdout a pipe whose reader has gone before it starts, and
// SIGPIPE at its default or ignored. `code` is the shell's: 128 plus the
// signal's number when a signal ended it.
TRun RunExecutableIntoClosedPipe(const std::vector<std::string>& args, bool ignoreSigpipe);
#endif

// A path in the test's build directory, unique to the running test and process.
std::filesystem::path WorkFile(const std::string& suffix);

std::string ReadFile(const std::filesystem::path& path);

// What a compiler made of a source: whether it took it, what it reported,
// and what the program printed when it was also run (and ended well).
struct TCompiled {
    bool taken = false;
    std::string log;
    std::optional<std::string> output;
};

// Writes `source` to a work file ending in `suffix`, compiles it with
// `compiler` and `flags` (which may make an object file, with -c) and, when
// `run`, runs what it made. The files stay behind when the test has failed,
// to be looked at.
TCompiled Compile(const std::string& compiler, const std::string& flags, const std::string& source,
                  const std::string& suffix, bool run);

// The LCD codes of a UTF-8 text that Windows-1251 can represent, one byte a character.
std::string LcdCodes(const std::string& utf8Text);

// The bytes as upper-case hex digits, two a byte, no separators.
std::string Hex(const std::string& bytes);

} // namespace cli_test
