#include "platform/RadioGroup.h"

#include "platform/win32/Dpi.h"
#include "platform/win32/NativeWidget.h"
#include "platform/win32/WideText.h"

namespace platform {

namespace {

// The group is a plain container holding its frame and, in front of it, one
// button per item, so that the buttons' notifications reach a window of ours.
//
// The refresh asks for the choice ten times a second. A button can change its
// check only while it handles a message, so the choice last read holds until
// the next message reaches one of the buttons: no need to ask the buttons
// for every refresh (under Wine about 3 µs a question, through Wine's
// windowing layer and back, more than the rest of the refresh).
struct GroupWindow : TNativeWidget {
    HWND frame = nullptr;
    int choice = -1;
    bool choiceKnown = false;
};

HWND Button(const TNativeWidgetPtr& button) {
    return win32::HwndOf(button.get());
}

// A button's window, at the place the layout gave it, with its caption and
// the group's font.
HWND CreateButton(GroupWindow& group, TNativeWidget& button, const String& caption, bool checked) {
    const RECT place = win32::DeviceRect(button.left, button.top, button.width, button.height);
    HWND hwnd =
        CreateWindowExW(0, button.className, win32::Widen(caption).c_str(), button.style,
                        place.left, place.top, place.right - place.left, place.bottom - place.top,
                        group.hwnd, nullptr, GetModuleHandleW(nullptr), nullptr);
    button.hwnd = hwnd;
    win32::Adopt(button);
    button.font = group.font;
    button.textColor = group.textColor;
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(group.font), FALSE);
    if (checked)
        SendMessageW(hwnd, BM_SETCHECK, BST_CHECKED, 0);
    return hwnd;
}

// 1 for the keys that move the choice on, -1 back, 0 for any other key.
int ArrowStep(WPARAM key) {
    if (key == VK_DOWN || key == VK_RIGHT)
        return 1;
    if (key == VK_UP || key == VK_LEFT)
        return -1;
    return 0;
}

} // namespace

// Windows puts each new child window at the bottom of its siblings: the
// buttons, created in the order of the items and before the frame, are in
// front of it in the order Windows takes as the order of the group.
TRadioGroup::TRadioGroup(TComponent* owner)
    : TControl(owner, win32::Create<GroupWindow>(win32::PanelClass,
                                                 WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS)) {
    auto* group = win32::As<GroupWindow>(*this);
    // Until the group's window exists, the choice is the group's own, and
    // the buttons keep the places the layout gives them.
    group->choiceKnown = true;
    group->OnCreated = [this, group] {
        LayOutButtons();
        const int choice = group->choice;
        for (std::size_t i = 0; i < buttons_.size(); ++i)
            CreateButton(*group, *buttons_[i], items_[static_cast<int>(i)],
                         choice == static_cast<int>(i));
        const RECT frame = win32::DeviceRect(0, 0, Width(), Height());
        group->frame =
            CreateWindowExW(0, L"Button", L"", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, frame.left,
                            frame.top, frame.right - frame.left, frame.bottom - frame.top,
                            group->hwnd, nullptr, GetModuleHandleW(nullptr), nullptr);
        SendMessageW(group->frame, WM_SETFONT, reinterpret_cast<WPARAM>(group->font), FALSE);
        group->choiceKnown = false;
    };
    items_.OnChange([this] { ItemsChanged(); });
}

void TRadioGroup::ItemsChanged() {
    auto* group = win32::As<GroupWindow>(*this);
    const DWORD style =
        WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | (buttons_.empty() ? WS_GROUP : 0);
    TNativeWidgetPtr button = win32::Create<TNativeWidget>(L"Button", style);
    button->OnNotify = [this](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED)
            UpdateTabStop();
        return std::nullopt;
    };
    const int index = static_cast<int>(buttons_.size());
    button->OnMessage = [this, group, index](HWND hwnd, UINT message, WPARAM wParam,
                                             LPARAM lParam) -> std::optional<LRESULT> {
        if (message == BM_GETCHECK)
            return std::nullopt;
        // Whatever the message does may change the check, and a question
        // asked while it is handled may see it half done.
        group->choiceKnown = false;
        if (message == WM_KEYDOWN)
            if (const int step = ArrowStep(wParam)) {
                const int next = MoveChoice(index, step);
                SetFocus(Button(buttons_[static_cast<std::size_t>(next)]));
                return 0;
            }
        const LRESULT result = win32::CallOriginal(hwnd, message, wParam, lParam);
        group->choiceKnown = false;
        return result;
    };
    buttons_.push_back(std::move(button));
    LayOutButtons();
    if (group->hwnd) {
        HWND hwnd = CreateButton(*group, *buttons_.back(), items_[index], false);
        // After the buttons before it, in front of the frame.
        SetWindowPos(hwnd, index == 0 ? HWND_TOP : Button(buttons_[buttons_.size() - 2]), 0, 0, 0,
                     0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    UpdateTabStop();
}

void TRadioGroup::SetTabStop(TNativeWidget& button, bool stop) {
    if (!button.hwnd) {
        button.style = stop ? button.style | WS_TABSTOP : button.style & ~WS_TABSTOP;
        return;
    }
    const LONG style = GetWindowLongW(button.hwnd, GWL_STYLE);
    SetWindowLongW(button.hwnd, GWL_STYLE, stop ? style | WS_TABSTOP : style & ~WS_TABSTOP);
}

int TRadioGroup::ItemIndex() const {
    auto* group = win32::As<GroupWindow>(*this);
    if (group->choiceKnown)
        return group->choice;
    group->choice = -1;
    for (std::size_t i = 0; i < buttons_.size() && group->choice < 0; ++i)
        if (SendMessageW(Button(buttons_[i]), BM_GETCHECK, 0, 0) == BST_CHECKED)
            group->choice = static_cast<int>(i);
    group->choiceKnown = true;
    return group->choice;
}

void TRadioGroup::SetItemIndex(int index) {
    if (index < 0 || index >= static_cast<int>(buttons_.size()))
        index = -1;
    auto* group = win32::As<GroupWindow>(*this);
    group->choice = index;
    group->choiceKnown = true;
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        SendMessageW(Button(buttons_[i]), BM_SETCHECK,
                     static_cast<int>(i) == index ? BST_CHECKED : BST_UNCHECKED, 0);
    UpdateTabStop();
}

void TRadioGroup::ShowText(const String& text) {
    if (win32::As<GroupWindow>(*this)->frame)
        SetWindowTextW(win32::As<GroupWindow>(*this)->frame, win32::Widen(text).c_str());
}

// The frame fills the group, behind the buttons; it is created so.
void TRadioGroup::PlaceFrame() {
    if (HWND frame = win32::As<GroupWindow>(*this)->frame)
        SetWindowPos(frame, HWND_BOTTOM, 0, 0, win32::ToDevice(Width()), win32::ToDevice(Height()),
                     SWP_NOACTIVATE);
}

// A button not created yet is created at its place.
void TRadioGroup::PlaceButton(TNativeWidget& button, int left, int top, int width, int height) {
    button.left = left;
    button.top = top;
    button.width = width;
    button.height = height;
    if (button.hwnd)
        button.Place(left, top, width, height);
}

} // namespace platform
