// Holds Wine's desktop open between the timed starts. Under Wine the desktop
// is a process of its own (explorer.exe), started by the first program that
// opens a window and ended a second after the last one is gone; on Windows it
// is always there. With this program running, every timed start finds the
// desktop up, whichever program came before and however long ago. It owns one
// window that is never shown, so it draws nothing and takes no input.

#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    WNDCLASSW windowClass{};
    windowClass.hInstance = instance;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.lpszClassName = L"DesktopHolder";
    RegisterClassW(&windowClass);
    if (!CreateWindowW(L"DesktopHolder", L"Desktop holder", WS_OVERLAPPED, 0, 0, 1, 1, nullptr,
                       nullptr, instance, nullptr))
        return 1;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    return 0;
}
