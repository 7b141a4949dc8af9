/*
 * Drives the Win32 tests with synthetic mouse and keyboard input through SendInput, then runs the
 * message loop so the input is actually delivered. Pump, Wait and WaitFor underlie everything:
 * most input calls go through Send, which queues a batch and then pumps for 30 ms. Click keeps
 * static state (the last click's screen point and time) across calls. Drag feeds input from a
 * second thread while this one pumps. The rest reads window text, tab captions and the clipboard.
 */
#include "Input.h"

#include "platform/win32/WideText.h"

#include <commctrl.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace wintest {

namespace {

void Send(std::vector<INPUT> inputs) {
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    // Input reaches the queue at once, but the loop must run to deliver it.
    Wait(30);
}

INPUT Mouse(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    return input;
}

INPUT Keyboard(WORD key, WORD scan, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = scan;
    input.ki.dwFlags = flags;
    return input;
}

// Absolute positions run from 0 to 65535 across the screen; rounded up, they
// come back as exactly the pixel meant.
INPUT MoveTo(POINT screen) {
    INPUT move = Mouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE);
    const LONG width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    // Rounding up keeps the mapped value from landing short of the pixel; on a 1920-wide screen x
    // 1 gives (65536 + 1919) / 1920 = 35.
    move.mi.dx = (screen.x * 65536 + width - 1) / width;
    move.mi.dy = (screen.y * 65536 + height - 1) / height;
    return move;
}

} // namespace

void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void Wait(int milliseconds) {
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(milliseconds);
    // A do-while pumps at least once even for 0 ms, and the final Pump delivers whatever arrived
    // during the last 5 ms sleep.
    do {
        Pump();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    } while (GetTickCount64() < end);
    Pump();
}

bool WaitFor(const std::function<bool()>& condition, int milliseconds) {
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(milliseconds);
    // The condition is checked before the deadline, so a condition already true returns true even
    // with a zero timeout.
    while (!condition()) {
        if (GetTickCount64() >= end)
            return false;
        Pump();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
    return true;
}

void PointAt(HWND window, POINT client) {
    ClientToScreen(window, &client);
    Send({MoveTo(client)});
    POINT now{};
    GetCursorPos(&now);
    // If the absolute move missed the exact pixel, SetCursorPos puts the pointer there, followed
    // by a short pump so the move is seen.
    if (now.x != client.x || now.y != client.y) {
        SetCursorPos(client.x, client.y);
        Wait(10);
    }
}

void Press(DWORD downFlag) {
    Send({Mouse(downFlag)});
}
void Release(DWORD upFlag) {
    Send({Mouse(upFlag)});
}

void Click(HWND window, POINT client) {
    // Windows takes a click close to the last one and soon after it for the
    // second half of a double-click; this one waits until it cannot be.
    static POINT lastAt{-1000, -1000};
    static ULONGLONG lastTime = 0;
    POINT at = client;
    ClientToScreen(window, &at);
    // lastAt starts far off-screen, so the first click never waits; later clicks near the last one
    // wait out the double-click time plus 20 ms.
    if (std::abs(at.x - lastAt.x) <= GetSystemMetrics(SM_CXDOUBLECLK) &&
        std::abs(at.y - lastAt.y) <= GetSystemMetrics(SM_CYDOUBLECLK))
        while (GetTickCount64() - lastTime <= GetDoubleClickTime() + 20)
            Wait(10);
    PointAt(window, client);
    Send({Mouse(MOUSEEVENTF_LEFTDOWN), Mouse(MOUSEEVENTF_LEFTUP)});
    // The screen point and time are stored only after sending, so the next Click measures from
    // this click's release.
    lastAt = at;
    lastTime = GetTickCount64();
}

void ClickWhileBusy(HWND window, POINT released, POINT pointerThen) {
    PointAt(window, released);
    const INPUT click[] = {Mouse(MOUSEEVENTF_LEFTDOWN), Mouse(MOUSEEVENTF_LEFTUP)};
    // Unlike Send, SendInput is called without pumping, so the click sits in the queue while the
    // cursor jumps to pointerThen; only then does Wait deliver it.
    SendInput(2, const_cast<INPUT*>(click), sizeof(INPUT));
    SetCursorPos(pointerThen.x, pointerThen.y);
    Wait(30);
}

void Drag(POINT fromScreen, POINT toScreen) {
    Send({MoveTo(fromScreen)});
    // Pressed on a window's frame, the button starts a loop of Windows' own
    // that runs until the release; the rest of the drag comes from elsewhere meanwhile.
    std::atomic<bool> done = false;
    std::thread hand([&] {
        const auto step = [](INPUT input) {
            SendInput(1, &input, sizeof(INPUT));
            Sleep(100);
        };
        // Each step sleeps 100 ms so the frame's own loop sees a press, a midpoint move, the end
        // point and a release as separate events.
        step(Mouse(MOUSEEVENTF_LEFTDOWN));
        step(MoveTo({(fromScreen.x + toScreen.x) / 2, (fromScreen.y + toScreen.y) / 2}));
        step(MoveTo(toScreen));
        step(Mouse(MOUSEEVENTF_LEFTUP));
        done = true;
    });
    // This thread keeps pumping for up to 5 s while the helper sends; join runs afterwards, so the
    // thread is always joined before the lambda's captures go away.
    WaitFor([&] { return done.load(); }, 5000);
    hand.join();
    Wait(50);
}

void Wheel(int delta) {
    INPUT wheel = Mouse(MOUSEEVENTF_WHEEL);
    // A negative delta cast to DWORD keeps its two's-complement bits, which SendInput reads back
    // as a turn toward the user.
    wheel.mi.mouseData = static_cast<DWORD>(delta);
    Send({wheel});
}

void DoubleClick(HWND window, POINT client) {
    PointAt(window, client);
    Send({Mouse(MOUSEEVENTF_LEFTDOWN), Mouse(MOUSEEVENTF_LEFTUP), Mouse(MOUSEEVENTF_LEFTDOWN),
          Mouse(MOUSEEVENTF_LEFTUP)});
}

void Type(const std::string& utf8) {
    // Each UTF-16 unit goes as a Unicode scan code, so a character outside the BMP is sent as two
    // surrogate units.
    for (wchar_t unit : platform::win32::Widen(utf8))
        Send({Keyboard(0, unit, KEYEVENTF_UNICODE),
              Keyboard(0, unit, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP)});
}

namespace {
void KeyWith(WORD key, DWORD flags, std::initializer_list<WORD> modifiers) {
    std::vector<INPUT> inputs;
    for (WORD modifier : modifiers)
        inputs.push_back(Keyboard(modifier, 0, 0));
    inputs.push_back(Keyboard(key, 0, flags));
    inputs.push_back(Keyboard(key, 0, flags | KEYEVENTF_KEYUP));
    // Modifiers are released in reverse order: Key('A', {VK_CONTROL, VK_SHIFT}) sends Ctrl down,
    // Shift down, A down, A up, Shift up, Ctrl up.
    for (auto modifier = std::rbegin(modifiers); modifier != std::rend(modifiers); ++modifier)
        inputs.push_back(Keyboard(*modifier, 0, KEYEVENTF_KEYUP));
    Send(inputs);
}
} // namespace

void Key(WORD key, std::initializer_list<WORD> modifiers) {
    KeyWith(key, 0, modifiers);
}

void ExtendedKey(WORD key, std::initializer_list<WORD> modifiers) {
    KeyWith(key, KEYEVENTF_EXTENDEDKEY, modifiers);
}

std::wstring TextOf(HWND window) {
    return platform::win32::WindowText(window);
}

std::wstring TabCaptionOf(HWND tabs, int index) {
    wchar_t text[128] = {};
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    // Captions longer than the 128-unit buffer come back truncated.
    item.cchTextMax = 128;
    TabCtrl_GetItem(tabs, index, &item);
    return text;
}

std::string Utf8TextOf(HWND window) {
    return platform::win32::Narrow(TextOf(window));
}

std::wstring ClipboardText() {
    std::wstring text;
    // An unopenable clipboard or one with no Unicode text yields an empty string.
    if (!OpenClipboard(nullptr))
        return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT))
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = chars;
            GlobalUnlock(data);
        }
    CloseClipboard();
    return text;
}

void SetClipboardText(const std::wstring& text) {
    if (!OpenClipboard(nullptr))
        return;
    EmptyClipboard();
    // The byte count includes the terminating null: "ab" takes 3 units, 6 bytes with a 2-byte
    // wchar_t.
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        std::memcpy(GlobalLock(data), text.c_str(), bytes);
        GlobalUnlock(data);
        SetClipboardData(CF_UNICODETEXT, data);
    }
    CloseClipboard();
}

} // namespace wintest
