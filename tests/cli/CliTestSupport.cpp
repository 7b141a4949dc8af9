/*
 * Helpers that run the znakomer-cli command line and gather its exit code, stdout and stderr into
 * a TRun, either in process through cli::RunCli or as the built executable: through the shell on
 * POSIX, as a Win32 child process on Windows, or with stdout on a pipe whose reader is already
 * closed. Work files are named by WorkFile from the current test and process id under
 * ZNAKOMER_TEST_WORK_DIR, read back by ReadFile and then removed. Compile writes a C source,
 * builds it with a given compiler and can run the result, keeping its files when the test has
 * failed. Hex and LcdCodes give the bytes that other tests compare against.
 */
#include "CliTestSupport.h"

#include "cli/Cli.h"
#include "core/Cp1251.h"
#include "core/HexByte.h"
#include "core/LcdTextEncoder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#ifdef _WIN32
#include "Win32ChildProcess.h"

#include <process.h>
// _getpid under the POSIX name, so WorkFile can call getpid on both platforms.
#define getpid _getpid
#else
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace cli_test {

namespace {

// The run's result, its two files read and removed.
TRun Collected(int code, const std::filesystem::path& outPath,
               const std::filesystem::path& errPath) {
    // Both files are read into the TRun before they are removed.
    TRun run{code, ReadFile(outPath), ReadFile(errPath)};
    std::filesystem::remove(outPath);
    std::filesystem::remove(errPath);
    return run;
}

#ifndef _WIN32
std::string ShellQuoted(const std::string& arg) {
    // Wraps the argument in single quotes so the shell expands nothing in it. Each embedded '
    // closes the quote, adds an escaped quote and reopens: it's becomes 'it'\''s'.
    std::string quoted = "'";
    for (const char c : arg)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}
#endif

} // namespace

TRun RunLibrary(const std::vector<std::string>& args) {
    // Runs the CLI in this process with out and err as strings, so no files are needed.
    TRun run{0, {}, {}};
    run.code = cli::RunCli(args, run.out, run.err);
    return run;
}

std::filesystem::path WorkFile(const std::string& suffix) {
    // current_test_info is null outside a running test, so WorkFile must be called from within a
    // test.
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    // The / of parameterised test names is replaced, so the name stays a single path component.
    for (char& c : name)
        if (c == '/')
            c = '_';
    // The process too: CTest may run a test alone and within the whole binary at once.
    name += "." + std::to_string(getpid());
    // For example CliLcd.X.1234.stdout, with 1234 as the process id.
    return std::filesystem::path(ZNAKOMER_TEST_WORK_DIR) / (name + suffix);
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TCompiled Compile(const std::string& compiler, const std::string& flags, const std::string& source,
                  const std::string& suffix, bool run) {
    // All four paths come from the test name and process id, so two Compile calls in one test use
    // the same files.
    const std::filesystem::path sourcePath = WorkFile(suffix), exePath = WorkFile(".exe"),
                                logPath = WorkFile(".log"), outPath = WorkFile(".out");
    std::ofstream(sourcePath, std::ios::binary) << source;
    // The compiler and the paths are quoted; flags go in unquoted so they can hold several
    // options, and both output streams go to the log.
    const std::string compile = "\"" + compiler + "\" " + flags + " -o \"" + exePath.string() +
                                "\" \"" + sourcePath.string() + "\" >\"" + logPath.string() +
                                "\" 2>&1";
    TCompiled compiled;
    // A zero status from system counts as compiled; the log starts with the command so a failure
    // shows what was run.
    compiled.taken = std::system(compile.c_str()) == 0;
    compiled.log = compile + "\n" + ReadFile(logPath);
    // The program runs only when it compiled and run is set; output stays empty when it exits
    // nonzero.
    if (compiled.taken && run) {
        const std::string command = "\"" + exePath.string() + "\" >\"" + outPath.string() + "\"";
        const int status = std::system(command.c_str());
        EXPECT_EQ(status, 0) << command;
        if (status == 0)
            compiled.output = ReadFile(outPath);
    }
    // Files are removed only while the current test has no failure, so they stay on disk for
    // inspection after one.
    if (!testing::Test::HasFailure())
        for (const auto& path : {sourcePath, exePath, logPath, outPath})
            std::filesystem::remove(path);
    return compiled;
}

#ifdef _WIN32

TRun RunExecutable(const std::vector<std::string>& args) {
    // Each argument is passed through Utf8ToUtf16, since the Win32 child is given wide strings.
    std::vector<std::wstring> wideArgs;
    for (const std::string& arg : args)
        wideArgs.push_back(Utf8ToUtf16(arg));
    return RunExecutableUtf16(wideArgs);
}

TRun RunExecutableUtf16(const std::vector<std::wstring>& args) {
    const std::filesystem::path outPath = WorkFile(".stdout"), errPath = WorkFile(".stderr");
    return Collected(RunWin32ChildProcess(ZNAKOMER_CLI_EXE, args, outPath, errPath), outPath,
                     errPath);
}

TRun RunExecutableIntoClosedPipe(const std::vector<std::string>& args) {
    std::vector<std::wstring> wideArgs;
    for (const std::string& arg : args)
        wideArgs.push_back(Utf8ToUtf16(arg));
    const std::filesystem::path errPath = WorkFile(".stderr");
    // Only stderr is gathered here: stdout went into the closed pipe.
    TRun run{RunWin32ChildProcessIntoClosedPipe(ZNAKOMER_CLI_EXE, wideArgs, errPath),
             {},
             ReadFile(errPath)};
    std::filesystem::remove(errPath);
    return run;
}

#else

TRun RunExecutable(const std::vector<std::string>& args) {
    return RunExecutableWritingTo(args, {});
}

namespace {

TRun RunInShell(const std::string& prefix, const std::vector<std::string>& args,
                const std::string& stdoutTo) {
    const std::filesystem::path outPath = WorkFile(".stdout"), errPath = WorkFile(".stderr");
    std::string command = prefix + ShellQuoted(ZNAKOMER_CLI_EXE);
    for (const std::string& arg : args)
        command += " " + ShellQuoted(arg);
    command += " >" + ShellQuoted(stdoutTo.empty() ? outPath.string() : stdoutTo) + " 2>" +
               ShellQuoted(errPath.string());
    const int status = std::system(command.c_str());
    // An end by signal, or anything but a normal exit, is reported as -1.
    return Collected(WIFEXITED(status) ? WEXITSTATUS(status) : -1, outPath, errPath);
}

} // namespace

TRun RunExecutableWritingTo(const std::vector<std::string>& args, const std::string& stdoutTo) {
    return RunInShell({}, args, stdoutTo);
}

TRun RunExecutableInMemory(const std::vector<std::string>& args, int megabytes) {
    // ulimit -v takes kilobytes, hence megabytes × 1024; with && the tool runs only if the limit
    // was set.
    return RunInShell("ulimit -v " + std::to_string(megabytes * 1024) + " && ", args, {});
}

TRun RunExecutableIntoClosedPipe(const std::vector<std::string>& args, bool ignoreSigpipe) {
    const std::filesystem::path errPath = WorkFile(".stderr");
    // argv[0] is the executable's path itself, since execv does no PATH search.
    std::vector<std::string> argv{ZNAKOMER_CLI_EXE};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> pointers;
    // The pointers point into argv's strings, so argv must live until execv; data() is non-const
    // since C++17.
    for (std::string& arg : argv)
        pointers.push_back(arg.data());
    pointers.push_back(nullptr);
    // The name is built before fork, so the child only calls c_str() on it and allocates nothing.
    const std::string errName = errPath.string();

    int ends[2];
    if (pipe(ends) != 0) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return {-1, {}, {}};
    }
    close(ends[0]); // the reader is gone before the tool writes a byte
    const pid_t child = fork();
    if (child == 0) {
        // Only async-signal-safe calls between fork and exec.
        const int err = open(errName.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // If the error file cannot be opened or either dup2 fails, the child exits with 127.
        if (err < 0 || dup2(ends[1], STDOUT_FILENO) < 0 || dup2(err, STDERR_FILENO) < 0)
            _exit(127);
        // An ignored signal stays ignored across exec; a caught one would not.
        std::signal(SIGPIPE, ignoreSigpipe ? SIG_IGN : SIG_DFL);
        execv(pointers[0], pointers.data());
        // Reached only if execv fails.
        _exit(127);
    }
    // The parent closes its write end, so only the child holds the pipe.
    close(ends[1]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) {
        ADD_FAILURE() << "cannot run " << ZNAKOMER_CLI_EXE << ": " << std::strerror(errno);
        return {-1, {}, {}};
    }
    // A death by signal is reported as 128 plus the signal number, as shells do.
    TRun run{WIFEXITED(status)     ? WEXITSTATUS(status)
             : WIFSIGNALED(status) ? 128 + WTERMSIG(status)
                                   : -1,
             {},
             ReadFile(errPath)};
    std::filesystem::remove(errPath);
    return run;
}

#endif

std::string Hex(const std::string& bytes) {
    std::string hex;
    for (const char byte : bytes)
        core::AppendHexByte(hex, static_cast<std::uint8_t>(byte));
    return hex;
}

std::string LcdCodes(const std::string& utf8Text) {
    // value() throws when the conversion fails, so callers pass only text that has Windows-1251
    // codes.
    const std::string bytes = core::cp1251::FromUtf8(utf8Text).value();
    std::string codes;
    for (const char byte : bytes)
        codes.push_back(
            static_cast<char>(core::TLcdTextEncoder::LcdCode(static_cast<std::uint8_t>(byte))));
    return codes;
}

} // namespace cli_test
