// A console for the tests, as a user's console window is: it creates a console
// of its own, runs command lines on it one after the other and prints what the
// console shows after each, read back from its screen buffer, so that a test
// sees the characters a user would see rather than the bytes a program wrote.
// One console serves many command lines, since creating one under Wine takes
// about two seconds.
//
// Usage: znakomer_cli_console_host ITEM...   where an ITEM is
//   --code-page N   set the console's code pages to N, as "chcp N" does, for
//                   the command lines that follow
//   --stdout FILE   give the next command line FILE (NUL too) as its stdout
//                   instead of the console
//   --stderr FILE   the same for its stderr
//   COMMAND_LINE    a whole command line, one argument, run as it is
// After each command line: each row of the screen up to the cursor as UTF-8,
// trailing spaces cut, empty rows at the end left out, then "\fexit N\n" with
// its exit code; the screen is cleared before the next one. Exits with 0, or
// with 120 and a message on stderr when the console or a program cannot be had.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <initializer_list>
#include <string>
#include <string_view>

namespace {

constexpr int HostFailed = 120;
// Wide and tall enough that no line of the tool wraps and nothing scrolls away.
constexpr COORD ScreenSize{512, 400};

int Fail(const char* what) {
    std::fprintf(stderr, "console host: %s failed, error %lu\n", what, GetLastError());
    return HostFailed;
}

HANDLE Inheritable(const wchar_t* path, DWORD access, DWORD creation) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    return CreateFileW(path, access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, creation,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

std::string Utf8(std::wstring_view text) {
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

// What the screen shows, row by row, as the usage says; false if it cannot be read.
bool ReadScreen(HANDLE screen, std::string& shown) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!GetConsoleScreenBufferInfo(screen, &info))
        return false;
    std::string emptyRows;
    for (SHORT y = 0; y <= info.dwCursorPosition.Y; ++y) {
        std::wstring row(static_cast<std::size_t>(info.dwSize.X), L' ');
        DWORD read = 0;
        if (!ReadConsoleOutputCharacterW(screen, row.data(), static_cast<DWORD>(row.size()),
                                         COORD{0, y}, &read))
            return false;
        row.resize(read);
        row.erase(row.find_last_not_of(L' ') + 1);
        if (row.empty()) {
            emptyRows += '\n';
            continue;
        }
        shown += emptyRows + Utf8(row) + '\n';
        emptyRows.clear();
    }
    return true;
}

bool ClearScreen(HANDLE screen) {
    const DWORD cells = static_cast<DWORD>(ScreenSize.X) * static_cast<DWORD>(ScreenSize.Y);
    DWORD written = 0;
    return FillConsoleOutputCharacterW(screen, L' ', cells, COORD{0, 0}, &written) &&
           SetConsoleCursorPosition(screen, COORD{0, 0});
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    // Whatever console this process was given (none, or its parent's) is not ours to read.
    const HANDLE report = GetStdHandle(STD_OUTPUT_HANDLE);
    FreeConsole();
    if (!AllocConsole())
        return Fail("AllocConsole");
    const HANDLE screen = Inheritable(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING);
    const HANDLE keyboard = Inheritable(L"CONIN$", GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING);
    if (screen == INVALID_HANDLE_VALUE || keyboard == INVALID_HANDLE_VALUE)
        return Fail("opening CONOUT$ and CONIN$");
    if (!SetConsoleScreenBufferSize(screen, ScreenSize))
        return Fail("SetConsoleScreenBufferSize");

    std::string shown;
    const wchar_t* stdoutPath = nullptr;
    const wchar_t* stderrPath = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::wstring_view arg(argv[i]);
        const bool hasValue = i + 1 < argc;
        if (arg == L"--code-page" && hasValue) {
            const UINT codePage = static_cast<UINT>(std::wcstoul(argv[++i], nullptr, 10));
            if (!SetConsoleOutputCP(codePage) || !SetConsoleCP(codePage))
                return Fail("SetConsoleOutputCP");
            continue;
        }
        if (arg == L"--stdout" && hasValue) {
            stdoutPath = argv[++i];
            continue;
        }
        if (arg == L"--stderr" && hasValue) {
            stderrPath = argv[++i];
            continue;
        }

        const HANDLE out =
            stdoutPath ? Inheritable(stdoutPath, GENERIC_WRITE, CREATE_ALWAYS) : screen;
        const HANDLE err =
            stderrPath ? Inheritable(stderrPath, GENERIC_WRITE, CREATE_ALWAYS) : screen;
        if (out == INVALID_HANDLE_VALUE || err == INVALID_HANDLE_VALUE)
            return Fail("opening --stdout or --stderr");
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = keyboard;
        startup.hStdOutput = out;
        startup.hStdError = err;
        PROCESS_INFORMATION child{};
        std::wstring commandLine(arg);
        // No console flags: the program shares this console, as one started from cmd.exe does.
        const BOOL started = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0,
                                            nullptr, nullptr, &startup, &child);
        for (const HANDLE file : {out, err})
            if (file != screen)
                CloseHandle(file);
        stdoutPath = stderrPath = nullptr;
        if (!started)
            return Fail("CreateProcessW");
        CloseHandle(child.hThread);
        if (WaitForSingleObject(child.hProcess, 60000) != WAIT_OBJECT_0) {
            TerminateProcess(child.hProcess, HostFailed);
            std::fprintf(stderr, "console host: a program did not end within 60 s\n");
            return HostFailed;
        }
        DWORD code = 0;
        GetExitCodeProcess(child.hProcess, &code);
        CloseHandle(child.hProcess);

        if (!ReadScreen(screen, shown))
            return Fail("reading the screen");
        shown += "\fexit " + std::to_string(code) + "\n";
        if (!ClearScreen(screen))
            return Fail("clearing the screen");
    }

    DWORD written = 0;
    if (!WriteFile(report, shown.data(), static_cast<DWORD>(shown.size()), &written, nullptr) ||
        written != shown.size())
        return Fail("writing the report");
    return 0;
}
