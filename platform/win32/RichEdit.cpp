#include "platform/RichEdit.h"

#include "platform/win32/NativeWidget.h"

#include <commctrl.h>
#include <richedit.h>

namespace platform {

namespace {

constexpr DWORD RichEditStyle =
    WS_CHILD | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;

// A disabled rich edit draws its text grey on the button face, unless the
// text has colours of its own: given them, the help stays as readable
// disabled as enabled.
void GiveOwnColours(HWND hwnd, COLORREF textColor) {
    // Colours are no change of the text to tell of.
    const LRESULT events = SendMessageW(hwnd, EM_SETEVENTMASK, 0, 0);
    SendMessageW(hwnd, EM_SETBKGNDCOLOR, 0, static_cast<LPARAM>(GetSysColor(COLOR_WINDOW)));
    CHARFORMAT2W format{};
    format.cbSize = sizeof(format);
    format.dwMask = CFM_COLOR;
    format.crTextColor = textColor;
    SendMessageW(hwnd, EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&format));
    SendMessageW(hwnd, EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
    SendMessageW(hwnd, EM_SETEVENTMASK, 0, events);
}

} // namespace

// The window is a rich edit from the start; word wrap and scroll bars set
// before it exists only change the styles it is created with.
TRichEdit::TRichEdit(TComponent* owner) : TMemo(owner) {
    TNativeWidget& native = *Widget();
    // The rich edit's window class comes with its library (and the libraries
    // it needs), loaded for good when the first rich edit's window is made:
    // a program whose help is never shown never loads it.
    native.OnCreating = [] {
        static const HMODULE library = LoadLibraryW(L"Msftedit.dll");
        (void)library;
    };
    native.className = MSFTEDIT_CLASS;
    native.style = RichEditStyle | WS_VISIBLE;
    native.OnCreated = [&native] {
        // A rich edit tells of changes only when asked to.
        SendMessageW(native.hwnd, EM_SETEVENTMASK, 0, ENM_CHANGE);
        GiveOwnColours(native.hwnd, native.textColor);
    };
    // A new font or text comes with the automatic colours again.
    native.OnMessage = [&native](HWND hwnd, UINT message, WPARAM wParam,
                                 LPARAM lParam) -> std::optional<LRESULT> {
        if (message != WM_SETFONT && message != WM_SETTEXT)
            return std::nullopt;
        const LRESULT result = win32::CallOriginal(hwnd, message, wParam, lParam);
        GiveOwnColours(hwnd, native.textColor);
        return result;
    };
    lines_.OnChange([this] { SetText(lines_.Text()); });
}

} // namespace platform
