#include "platform/ComboBox.h"

#include "platform/win32/NativeWidget.h"
#include "platform/win32/WideText.h"

#include <commctrl.h>

namespace platform {

namespace {

struct ComboWindow : TNativeWidget {
    // A combo box's window reaches down over its list when dropped down; the
    // control's height is that of the field.
    void Place(int left, int top, int width, int height) override {
        const int items = static_cast<int>(SendMessageW(hwnd, CB_GETCOUNT, 0, 0));
        const int itemHeight = static_cast<int>(SendMessageW(hwnd, CB_GETITEMHEIGHT, 0, 0));
        const int listHeight = (items < VisibleItems ? (items < 1 ? 1 : items) : VisibleItems) * itemHeight + 2;
        TNativeWidget::Place(left, top, width, height + listHeight);
    }
    static constexpr int VisibleItems = 8;
};

} // namespace

TComboBox::TComboBox(TComponent* owner)
    : TControl(owner, win32::Create<ComboWindow>(WC_COMBOBOXW, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL |
                                                                  CBS_DROPDOWN | CBS_AUTOHSCROLL)) {
    items_.OnChange([this] { ItemsChanged(); });
    Widget()->OnNotify = [this](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
        if (message != WM_COMMAND || showing_)
            return std::nullopt;
        HWND combo = reinterpret_cast<HWND>(lParam);
        if (HIWORD(wParam) == CBN_SELCHANGE)
            UserChoseItem(static_cast<int>(SendMessageW(combo, CB_GETCURSEL, 0, 0)));
        else if (HIWORD(wParam) == CBN_EDITCHANGE)
            UserEditedText(win32::Narrow(win32::WindowText(combo)));
        return std::nullopt;
    };
}

void TComboBox::ItemsChanged() {
    HWND combo = win32::HwndOf(*this);
    if (!combo)
        return;
    showing_.During([&] {
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(win32::Widen(items_[items_.Count() - 1]).c_str()));
    });
    BoundsChanged();
}

void TComboBox::SetItemIndex(int index) {
    if (index < -1 || index >= items_.Count())
        index = -1;
    itemIndex_ = index;
    if (index >= 0)
        SetText(items_[index]);
    HWND combo = win32::HwndOf(*this);
    if (!combo)
        return;
    showing_.During([&] { SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0); });
}

void TComboBox::UserChoseItem(int index) {
    itemIndex_ = index;
    if (index >= 0)
        TakeUserText(items_[index]);
}

void TComboBox::UserEditedText(const String& text) { TakeUserText(text); }

void TComboBox::ShowText(const String& text) {
    showing_.During([&] { SetWindowTextW(win32::HwndOf(*this), win32::Widen(text).c_str()); });
}

} // namespace platform
