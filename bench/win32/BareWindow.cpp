// The yardstick for znakomer.exe under Wine: a bare Win32 window of the main
// window's client size, fixed, at the same place, that paints the digit's
// outline (the eight segment rectangles, unlit) on every WM_PAINT, as the
// program shows it at start. Nothing else: no controls, no common controls,
// no resources. With --timer it also runs a 100 ms timer that does nothing,
// the idle cost of the program's refresh with no work in it.

#include <windows.h>
#undef RGB // ours comes from platform/Types.h, by way of the segment table

#include "ui/SegmentGeometry.h"

#include <cwchar>

namespace {

constexpr int ClientWidth = 425, ClientHeight = 225;
constexpr int WindowLeft = 275, WindowTop = 166;
constexpr UINT RefreshInterval = 100;
constexpr DWORD FixedFrame = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

void PaintDigit(HDC dc) {
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    for (const ui::TSegmentRect& r : ui::SegmentRects)
        Rectangle(dc, r.left, r.top, r.right, r.bottom);
}

LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        PaintDigit(dc);
        EndPaint(hwnd, &paint);
        return 0;
    }
    case WM_TIMER:
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int showCommand) {
    WNDCLASSW windowClass{};
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpfnWndProc = WindowProc;
    windowClass.lpszClassName = L"BareWindow";
    RegisterClassW(&windowClass);

    RECT outer{0, 0, ClientWidth, ClientHeight};
    AdjustWindowRect(&outer, FixedFrame, FALSE);
    HWND hwnd = CreateWindowW(L"BareWindow", L"Bare window", FixedFrame, WindowLeft, WindowTop,
                              outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                              instance, nullptr);
    if (!hwnd)
        return 1;
    if (std::wcsstr(commandLine, L"--timer"))
        SetTimer(hwnd, 1, RefreshInterval, nullptr);
    ShowWindow(hwnd, showCommand);
    UpdateWindow(hwnd);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
