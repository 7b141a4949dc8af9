#include "platform/ComboBox.h"

#include "platform/win32/DeleteWord.h"
#include "platform/win32/NativeWidget.h"
#include "platform/win32/WideText.h"

#include <commctrl.h>

namespace platform {

namespace {

struct ComboWindow : TNativeWidget {
    // A combo box's window reaches down over its list when dropped down (with
    // version 6 of the common controls the list takes the height of its
    // visible items instead); the control's height is that of the closed field.
    void Place(int left, int top, int width, int height) override {
        const int itemHeight = static_cast<int>(SendMessageW(hwnd, CB_GETITEMHEIGHT, 0, 0));
        TNativeWidget::Place(left, top, width, height + VisibleItems * itemHeight + 2);
        fieldHeight = height;
        FitField();
    }

    // Windows sizes the field to the font; the layout gives its height. How
    // the field's frame adds to the height of its text differs between
    // versions of the control, so the height is measured, not computed.
    void FitField() {
        if (fieldHeight <= 0)
            return;
        auto textHeight = SendMessageW(hwnd, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
        for (int attempt = 0; attempt < 3; ++attempt) {
            RECT shown;
            GetWindowRect(hwnd, &shown);
            const int difference = fieldHeight - (shown.bottom - shown.top);
            if (difference == 0 || textHeight + difference < 1)
                return;
            textHeight += difference;
            SendMessageW(hwnd, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), textHeight);
        }
    }

    static constexpr int VisibleItems = 8;
    HWND field = nullptr; // the edit window inside, where the text is typed
    int fieldHeight = 0;
};

ComboWindow& Combo(const TControl& control) {
    return *win32::As<ComboWindow>(control);
}

struct FieldState {
    std::wstring text;
    DWORD start = 0, end = 0;
};

FieldState StateOf(HWND field) {
    FieldState state{win32::WindowText(field)};
    SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&state.start),
                 reinterpret_cast<LPARAM>(&state.end));
    return state;
}

// A combo box rewrites its field, and selects all of it, whenever its current
// item changes. The field belongs to the text model, which writes it only
// when the text changes, so around such a change it is put back as it was.
template <class Change> void KeepingField(HWND field, Change change) {
    const FieldState before = StateOf(field);
    change();
    if (win32::WindowText(field) != before.text)
        SetWindowTextW(field, before.text.c_str());
    SendMessageW(field, EM_SETSEL, before.start, static_cast<LPARAM>(before.end));
}

// A character of the text, not a control code; half of a surrogate pair
// begins no item and is simply typed.
bool IsTypedCharacter(WPARAM character) {
    const auto unit = static_cast<wchar_t>(character);
    return unit >= L' ' && unit != 0x7F && !IS_HIGH_SURROGATE(unit) && !IS_LOW_SURROGATE(unit);
}

bool BeginsWith(const std::wstring& text, const std::wstring& prefix) {
    return text.size() >= prefix.size() &&
           CompareStringOrdinal(text.data(), static_cast<int>(prefix.size()), prefix.data(),
                                static_cast<int>(prefix.size()), TRUE) == CSTR_EQUAL;
}

} // namespace

// Windows' combo box completes nothing by itself, so the completion is done
// here, key by key. It never adds an item, on Return or otherwise.
class TComboBox::View {
public:
    static std::optional<LRESULT> FieldMessage(TComboBox& combo, UINT message, WPARAM wParam) {
        if (message == WM_KEYDOWN && win32::IsCtrlBackspace(wParam)) {
            win32::DeleteWordBeforeCaret(Combo(combo).field);
            return 0;
        }
        if (message == WM_CHAR && wParam == win32::CtrlBackspaceCharacter)
            return 0;
        if (message == WM_CHAR && IsTypedCharacter(wParam) &&
            Complete(combo, static_cast<wchar_t>(wParam)))
            return 0;
        return std::nullopt;
    }

    static void Notified(TComboBox& combo, WORD code) {
        if (combo.showing_)
            return;
        HWND hwnd = Combo(combo).hwnd;
        if (code == CBN_SELCHANGE) {
            combo.UserChoseItem(static_cast<int>(SendMessageW(hwnd, CB_GETCURSEL, 0, 0)));
        } else if (code == CBN_EDITCHANGE) {
            // Typed, pasted, cut, deleted or undone alike (Wine reports an
            // undo with nothing to undo too): the text names the item.
            Choose(combo,
                   combo.UserChangedText(win32::Narrow(win32::WindowText(Combo(combo).field))));
        }
    }

    // Makes `index` the combo box's own current item, leaving the field as it is.
    static void Choose(TComboBox& combo, int index) {
        ComboWindow& window = Combo(combo);
        if (!window.hwnd || SendMessageW(window.hwnd, CB_GETCURSEL, 0, 0) == index)
            return;
        combo.showing_.During([&] {
            KeepingField(window.field, [&] {
                SendMessageW(window.hwnd, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
            });
        });
    }

private:
    static bool Complete(TComboBox& combo, wchar_t typed) {
        ComboWindow& window = Combo(combo);
        const FieldState field = StateOf(window.field);
        const std::wstring base =
            (field.start != field.end ? field.text.substr(0, field.start) : field.text) + typed;
        for (int item = 0; item < combo.items_.Count(); ++item) {
            const std::wstring itemText = win32::Widen(combo.items_[item]);
            if (!BeginsWith(itemText, base))
                continue;
            combo.showing_.During([&] {
                SendMessageW(window.hwnd, CB_SETCURSEL, static_cast<WPARAM>(item), 0);
                SetWindowTextW(window.field, itemText.c_str());
                SendMessageW(window.field, EM_SETSEL, base.size(),
                             static_cast<LPARAM>(itemText.size()));
            });
            combo.UserChoseItem(item);
            return true;
        }
        return false;
    }
};

TComboBox::TComboBox(TComponent* owner)
    : TControl(owner, win32::Create<ComboWindow>(WC_COMBOBOXW, WS_CHILD | WS_VISIBLE | WS_TABSTOP |
                                                                   WS_VSCROLL | CBS_DROPDOWN |
                                                                   CBS_AUTOHSCROLL)) {
    ComboWindow& window = Combo(*this);
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    GetComboBoxInfo(window.hwnd, &info);
    window.field = info.hwndItem;
    win32::Subclass(window.field, window);
    SendMessageW(window.hwnd, CB_SETMINVISIBLE, ComboWindow::VisibleItems, 0);
    items_.OnChange([this] { ItemsChanged(); });
    window.OnMessage = [this](HWND hwnd, UINT message, WPARAM wParam,
                              LPARAM lParam) -> std::optional<LRESULT> {
        ComboWindow& combo = Combo(*this);
        // Wine, like Windows 10, sends the wheel to the window under the
        // pointer; a combo box takes it only with the keyboard focus, where
        // the user looks.
        if (message == WM_MOUSEWHEEL && GetFocus() != combo.hwnd && GetFocus() != combo.field)
            return 0;
        // Windows' single-line edit leaves the wheel to its parent; Wine's
        // keeps it, and the combo box would never turn.
        if (message == WM_MOUSEWHEEL && hwnd == combo.field)
            return SendMessageW(combo.hwnd, message, wParam, lParam);
        if (hwnd == combo.field)
            return View::FieldMessage(*this, message, wParam);
        if (message == WM_SETFONT) {
            const LRESULT result = win32::CallOriginal(hwnd, message, wParam, lParam);
            combo.FitField();
            return result;
        }
        return std::nullopt;
    };
    window.OnNotify = [this](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_COMMAND)
            View::Notified(*this, HIWORD(wParam));
        return std::nullopt;
    };
}

void TComboBox::ItemsChanged() {
    HWND hwnd = win32::HwndOf(*this);
    if (!hwnd)
        return;
    showing_.During([&] {
        SendMessageW(hwnd, CB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(win32::Widen(items_[items_.Count() - 1]).c_str()));
    });
}

void TComboBox::SetItemIndex(int index) {
    if (index < -1 || index >= items_.Count())
        index = -1;
    itemIndex_ = index;
    if (index >= 0)
        SetText(items_[index]); // shown by the flush, like any text
    View::Choose(*this, index);
}

void TComboBox::ShowText(const String& text) {
    ComboWindow& window = Combo(*this);
    showing_.During([&] { SetWindowTextW(window.field, win32::Widen(text).c_str()); });
    // Writing the field may make the combo box drop its current item.
    View::Choose(*this, itemIndex_);
}

} // namespace platform
