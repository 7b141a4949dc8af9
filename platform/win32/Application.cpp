#include "platform/Application.h"

#include "platform/win32/NativeWidget.h"
#include "platform/win32/ProgramIcon.h"
#include "platform/win32/WideText.h"

#include <commctrl.h>

#include <optional>

namespace platform {

// Windows keeps the state of the windowing itself; the application only
// notes that its loop ends with the main form.
struct TApplication::Toolkit {
    bool quitsWithMainForm = false;
};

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

// The icon is the executable's icon resource.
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
    // The loop ends when the main form's window goes, however it was closed.
    if (TNativeWidget* native = mainForm.Widget(); native && !toolkit_->quitsWithMainForm) {
        toolkit_->quitsWithMainForm = true;
        native->OnMessage =
            [form = std::move(native->OnMessage)](HWND hwnd, UINT message, WPARAM wParam,
                                                  LPARAM lParam) -> std::optional<LRESULT> {
            if (message == WM_DESTROY)
                PostQuitMessage(0);
            return form ? form(hwnd, message, wParam, lParam) : std::nullopt;
        };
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
