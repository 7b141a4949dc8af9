#include "platform/Application.h"

#include "platform/win32/NativeWidget.h"
#include "platform/win32/ProgramIcon.h"
#include "platform/win32/WideText.h"

#include <commctrl.h>

#include <unordered_map>

namespace platform {

namespace {

// The procedures the main forms had before QuitOnDestroy, by window: kept in
// the process, as NativeWidget.cpp keeps its own, not in a window property.
std::unordered_map<HWND, WNDPROC>& FormProcs() {
    static std::unordered_map<HWND, WNDPROC> procs;
    return procs;
}

// The loop ends when the main form's window goes, however it was closed.
LRESULT CALLBACK QuitOnDestroy(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const WNDPROC original = FormProcs().at(hwnd);
    if (message == WM_DESTROY)
        PostQuitMessage(0);
    if (message == WM_NCDESTROY)
        FormProcs().erase(hwnd);
    return CallWindowProcW(original, hwnd, message, wParam, lParam);
}

} // namespace

// Windows keeps the state of the windowing itself.
struct TApplication::Toolkit {};

TApplication::TApplication(int&, char**) : toolkit_(std::make_unique<Toolkit>()) {
    INITCOMMONCONTROLSEX classes{sizeof(classes),
                                 ICC_STANDARD_CLASSES | ICC_TAB_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);
}

TApplication::~TApplication() {
    forms_.clear();
}

// Wine and Windows pick a face for a name that is missing themselves (under
// Wine through fontconfig), and the program keeps no settings, so there is
// nothing to set up.
void TApplication::Initialize() {}

// The taskbar shows the main form's caption, which this program sets to the
// same text; the title is kept as the text of the program's hidden window.
void TApplication::SetTitle(const String& title) {
    SetWindowTextW(win32::ParkingWindow(), win32::Widen(title).c_str());
}

// The path names the icon in the Qt build's resources; here the icon is the
// executable's icon resource, built from the same picture.
void TApplication::SetIcon(const String&) {
    win32::LoadProgramIcon();
}

// The edits' context menus, like every text of Windows' own controls, come
// in the language Windows itself is installed in, as in any other program.
void TApplication::SetLanguage(const String&) {}

int TApplication::Run() {
    if (forms_.empty())
        return 0;
    TForm& mainForm = *forms_.front();
    if (HWND hwnd = win32::HwndOf(mainForm); hwnd && !FormProcs().contains(hwnd)) {
        FormProcs().emplace(hwnd, reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd, GWLP_WNDPROC)));
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(QuitOnDestroy));
    }
    mainForm.Show();
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

} // namespace platform
