#include "platform/ComboBox.h"

#include "platform/win32/DeleteWord.h"
#include "platform/win32/NativeWidget.h"
#include "platform/win32/Paste.h"
#include "platform/win32/WideText.h"

#include <commctrl.h>

namespace platform {

namespace {

struct ComboWindow : TNativeWidget {
    // A combo box's window reaches down over its list when dropped down (with
    // version 6 of the common controls the list takes the height of its
    // visible items instead); the control's height is that of the closed field.
    void PlaceOnDevice(const RECT& place) override {
        const int itemHeight = static_cast<int>(SendMessageW(hwnd, CB_GETITEMHEIGHT, 0, 0));
        fieldHeight = static_cast<int>(place.bottom - place.top);
        TNativeWidget::PlaceOnDevice(WithList(place, itemHeight));
        FitField();
    }

    // Before the window exists its items' height is that of its font's
    // characters, as the list gives them: created so, it need not move.
    RECT CreationPlace(const RECT& place) override {
        fieldHeight = static_cast<int>(place.bottom - place.top);
        HDC screen = GetDC(nullptr);
        const HGDIOBJ previous = SelectObject(screen, font);
        TEXTMETRICW metrics{};
        GetTextMetricsW(screen, &metrics);
        SelectObject(screen, previous);
        ReleaseDC(nullptr, screen);
        return WithList(place, static_cast<int>(metrics.tmHeight));
    }

    static RECT WithList(const RECT& place, int itemHeight) {
        return {place.left, place.top, place.right, place.bottom + VisibleItems * itemHeight + 2};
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
    HWND list = nullptr;  // the list it drops, which holds the current item
    int fieldHeight = 0;  // in device pixels
};

ComboWindow& Combo(const TControl& control) {
    return *win32::As<ComboWindow>(control);
}

// A character of the text, not a control code; half of a surrogate pair
// begins no item and is simply typed.
bool IsTypedCharacter(WPARAM character) {
    const auto unit = static_cast<wchar_t>(character);
    return unit >= L' ' && unit != 0x7F && !IS_HIGH_SURROGATE(unit) && !IS_LOW_SURROGATE(unit);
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
            combo.UserTyped(std::u16string(1, static_cast<char16_t>(wParam))))
            return 0;
        if (message == WM_KEYDOWN && win32::IsShiftInsert(wParam)) {
            SendMessageW(Combo(combo).field, WM_PASTE, 0, 0);
            return 0;
        }
        if (message == WM_PASTE) {
            Paste(combo);
            return 0;
        }
        return std::nullopt;
    }

    // What the combo box takes of the clipboard's text, in place of the
    // selection, as one step to undo; the edit reports it as any other change.
    static void Paste(TComboBox& combo) {
        HWND field = Combo(combo).field;
        const std::optional<std::wstring> clipboard = win32::ClipboardText(field);
        if (!clipboard)
            return;
        const std::u16string pasted = PastedText(std::u16string_view(
            reinterpret_cast<const char16_t*>(clipboard->data()), clipboard->size()));
        SendMessageW(field, EM_REPLACESEL, TRUE,
                     reinterpret_cast<LPARAM>(std::wstring(pasted.begin(), pasted.end()).c_str()));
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
            const int item =
                combo.UserChangedText(win32::Narrow(win32::WindowText(Combo(combo).field)));
            combo.showing_.During([&] { combo.MarkWidgetItem(item); });
        }
    }
};

TComboBox::TComboBox(TComponent* owner)
    : TControl(owner, win32::Create<ComboWindow>(WC_COMBOBOXW, WS_CHILD | WS_VISIBLE | WS_TABSTOP |
                                                                   WS_VSCROLL | CBS_DROPDOWN |
                                                                   CBS_AUTOHSCROLL)) {
    ComboWindow& window = Combo(*this);
    // The items and the chosen one are the control's until the window exists.
    window.OnCreated = [this, &window] {
        COMBOBOXINFO info{};
        info.cbSize = sizeof(info);
        GetComboBoxInfo(window.hwnd, &info);
        window.field = info.hwndItem;
        window.list = info.hwndList;
        win32::Subclass(window.field, window);
        SendMessageW(window.hwnd, CB_SETMINVISIBLE, ComboWindow::VisibleItems, 0);
        showing_.During([&] {
            for (int item = 0; item < items_.Count(); ++item)
                SendMessageW(window.hwnd, CB_ADDSTRING, 0,
                             reinterpret_cast<LPARAM>(win32::Widen(items_[item]).c_str()));
            if (itemIndex_ >= 0)
                SetWidgetItemIndex(itemIndex_);
        });
    };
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

void TComboBox::ShowText(const String& text) {
    ComboWindow& window = Combo(*this);
    showing_.During([&] { SetWindowTextW(window.field, win32::Widen(text).c_str()); });
    // Writing the field may make the combo box drop its current item.
    ChooseInWidget(itemIndex_);
}

int TComboBox::WidgetItemIndex() const {
    return static_cast<int>(SendMessageW(Combo(*this).hwnd, CB_GETCURSEL, 0, 0));
}

void TComboBox::SetWidgetItemIndex(int index) {
    SendMessageW(Combo(*this).hwnd, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

// The combo box's current item is the one chosen in its list. CB_SETCURSEL
// would write the item's text into the field, which empties the field's undo,
// so the list alone is told.
void TComboBox::MarkWidgetItem(int index) {
    SendMessageW(Combo(*this).list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

TComboBox::TField TComboBox::Field() const {
    HWND field = Combo(*this).field;
    const std::wstring text = win32::WindowText(field);
    DWORD start = 0, end = 0;
    SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    return {std::u16string(text.begin(), text.end()), start, end};
}

void TComboBox::SetFieldText(std::u16string_view text) {
    SetWindowTextW(Combo(*this).field, std::wstring(text.begin(), text.end()).c_str());
}

void TComboBox::ReplaceFieldText(std::u16string_view text) {
    HWND field = Combo(*this).field;
    SendMessageW(field, EM_SETSEL, 0, -1);
    SendMessageW(field, EM_REPLACESEL, TRUE,
                 reinterpret_cast<LPARAM>(std::wstring(text.begin(), text.end()).c_str()));
}

void TComboBox::SetFieldSelection(std::size_t anchor, std::size_t caret) {
    SendMessageW(Combo(*this).field, EM_SETSEL, anchor, static_cast<LPARAM>(caret));
}

bool TComboBox::BeginsIgnoringCase(std::u16string_view text, std::u16string_view prefix) {
    const std::wstring wideText(text.begin(), text.end()), widePrefix(prefix.begin(), prefix.end());
    return wideText.size() >= widePrefix.size() &&
           CompareStringOrdinal(wideText.data(), static_cast<int>(widePrefix.size()),
                                widePrefix.data(), static_cast<int>(widePrefix.size()),
                                TRUE) == CSTR_EQUAL;
}

} // namespace platform
