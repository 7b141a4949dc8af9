/*
 * Starts a program as a Windows child process with a UTF-16 command line, so that each argument
 * reaches the C runtime's parser as given. CommandLineArgument quotes the program path and each
 * argument. RunWithStandardOutput joins them, gives the child NUL as stdin, the caller's handle as
 * stdout and a new file as stderr, then waits and returns the exit code. The two public runners
 * differ only in that stdout handle: a file, or the write end of a pipe whose read end is already
 * closed. A failed start is reported through gtest and returns -1.
 */
#include "Win32ChildProcess.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <initializer_list>

namespace cli_test {

namespace {

// A file the child inherits as one of its standard handles.
HANDLE InheritableFile(const std::filesystem::path& path, DWORD access, DWORD creation) {
    // With bInheritHandle TRUE, the child, started with inheritance on, can take the handle as one
    // of its standard streams.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    return CreateFileW(path.wstring().c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                       creation, FILE_ATTRIBUTE_NORMAL, nullptr);
}

} // namespace

// In double quotes, with the C runtime's escaping: a backslash is only special
// before a quote, so backslashes are doubled exactly where a quote (escaped or
// the closing one) follows them.
std::wstring CommandLineArgument(std::wstring_view arg) {
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    // Backslashes are counted, not copied, until the next character shows whether they come before
    // a quote. For a\"b: 'a' is copied, one backslash is counted, and the quote then gets 1 × 2 +
    // 1 = 3 backslashes. The result is "a\\\"b", which the parser reads back as a\"b.
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        if (c == L'"')
            quoted.append(backslashes * 2 + 1, L'\\');
        else
            quoted.append(backslashes, L'\\');
        quoted.push_back(c);
        backslashes = 0;
    }
    quoted.append(backslashes * 2, L'\\');
    return quoted + L'"';
}

std::wstring Utf8ToUtf16(std::string_view utf8) {
    // Empty input returns early, because a zero length from MultiByteToWideChar would be read as a
    // conversion failure.
    if (utf8.empty())
        return {};
    const int size = static_cast<int>(utf8.size());
    const int length =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
    // MB_ERR_INVALID_CHARS makes invalid UTF-8 return 0, so a bad test argument fails the test and
    // is not quietly replaced.
    if (length == 0) {
        ADD_FAILURE() << "test argument is no UTF-8: " << testing::PrintToString(std::string(utf8));
        return {};
    }
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, wide.data(), length);
    return wide;
}

namespace {

// Runs the program with `out` as its standard output, which it closes.
int RunWithStandardOutput(const std::filesystem::path& program,
                          const std::vector<std::wstring>& args, HANDLE out,
                          const std::filesystem::path& errPath) {
    // The program path is quoted like any other argument, so a path with spaces still comes back
    // as a single argv[0].
    std::wstring commandLine = CommandLineArgument(program.wstring());
    for (const std::wstring& arg : args)
        commandLine += L" " + CommandLineArgument(arg);

    // Giving NUL as stdin means the child reads end of input at once and never waits for a
    // keyboard.
    const HANDLE in = InheritableFile(L"NUL", GENERIC_READ, OPEN_EXISTING);
    const HANDLE err = InheritableFile(errPath, GENERIC_WRITE, CREATE_ALWAYS);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in;
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION child{};
    const BOOL started = CreateProcessW(program.wstring().c_str(), commandLine.data(), nullptr,
                                        nullptr, TRUE, 0, nullptr, nullptr, &startup, &child);
    // The error is taken before the CloseHandle calls below, which could change it.
    const DWORD startError = GetLastError();
    // The parent's copies are closed whether or not the start succeeded, so the child holds the
    // only inherited copies. This is why `out` is owned here. In the pipe case, the child ends up
    // with the only write end.
    for (const HANDLE handle : {in, out, err})
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
    if (!started) {
        ADD_FAILURE() << "CreateProcessW failed, error " << startError << ": " << program.string();
        return -1;
    }

    // INFINITE: a child that never exits also stops the test.
    WaitForSingleObject(child.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(child.hProcess, &code);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
    return static_cast<int>(code);
}

} // namespace

int RunWin32ChildProcess(const std::filesystem::path& program,
                         const std::vector<std::wstring>& args,
                         const std::filesystem::path& outPath,
                         const std::filesystem::path& errPath) {
    // The output file is opened inline. If that fails, INVALID_HANDLE_VALUE is passed on, and the
    // close loop skips it.
    return RunWithStandardOutput(program, args,
                                 InheritableFile(outPath, GENERIC_WRITE, CREATE_ALWAYS), errPath);
}

int RunWin32ChildProcessIntoClosedPipe(const std::filesystem::path& program,
                                       const std::vector<std::wstring>& args,
                                       const std::filesystem::path& errPath) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE reader = INVALID_HANDLE_VALUE, writer = INVALID_HANDLE_VALUE;
    // The inheritable attributes let the child inherit the writer.
    if (!CreatePipe(&reader, &writer, &inherit, 0)) {
        ADD_FAILURE() << "CreatePipe failed, error " << GetLastError();
        return -1;
    }
    CloseHandle(reader); // the reader is gone before the program writes a byte
    return RunWithStandardOutput(program, args, writer, errPath);
}

} // namespace cli_test
