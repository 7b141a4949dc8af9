// The test driver on Win32: input through SendInput, which Windows (and Wine)
// delivers as it delivers the user's own, and read-back from the windows'
// own messages and the screen.

#include "driver/Driver.h"

#include "Input.h"
#include "Screen.h"
#include "ToolTips.h"

#include "platform/Form.h"
#include "platform/PageControl.h"
#include "platform/RadioGroup.h"
#include "platform/win32/Hints.h"
#include "platform/win32/NativeWidget.h"
#include "platform/win32/WideText.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

namespace driver {

namespace {

using platform::win32::FromCrLf;
using platform::win32::Narrow;
using platform::win32::Widen;

// Makes a Win32 POINT from the driver's point, with the same coordinates.
POINT W(TPoint p) {
    return {p.X, p.Y};
}

// A control on a page not shown yet, or on a form not shown yet, has no
// window until then: what it would show is read from the window it would
// get, created now.
HWND Of(const TControl* control) {
    // A null control gives a null handle; the expectation records a failure but the handle is
    // still returned to the caller.
    HWND hwnd = control ? platform::win32::WindowOf(*control) : nullptr;
    EXPECT_NE(hwnd, nullptr) << "the control has no window";
    return hwnd;
}

// The name is read into 64 wide characters and compared without regard to case, so "button"
// matches "Button".
bool IsClass(HWND hwnd, std::wstring_view name) {
    wchar_t className[64] = {};
    GetClassNameW(hwnd, className, 64);
    return lstrcmpiW(className, std::wstring(name).c_str()) == 0;
}

// The window that holds a field's text and selection: a combo box's field, or the window itself.
HWND FieldOf(HWND hwnd) {
    // cbSize must be set before GetComboBoxInfo fills the structure.
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    // Only a combo box that reports an item window returns it; any other window stands for its own
    // text.
    if (IsClass(hwnd, WC_COMBOBOXW) && GetComboBoxInfo(hwnd, &info) && info.hwndItem)
        return info.hwndItem;
    return hwnd;
}

std::vector<HWND> RadioButtonsOf(HWND group) {
    std::vector<HWND> buttons;
    // Walks the group's direct children in z-order and keeps only auto radio buttons. BS_TYPEMASK
    // isolates the button type, so other style bits do not hide a match. The order found here is
    // the index that ClickButton, ShownItems, ShownItemBounds and FocusedItem use.
    for (HWND child = GetWindow(group, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (IsClass(child, L"Button") &&
            (GetWindowLongW(child, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
            buttons.push_back(child);
    return buttons;
}

// Letter keys map to their uppercase ASCII codes, which are their virtual key codes.
WORD VirtualKey(Key key) {
    switch (key) {
    case Key::Backspace:
        return VK_BACK;
    case Key::Delete:
        return VK_DELETE;
    case Key::Return:
        return VK_RETURN;
    case Key::Space:
        return VK_SPACE;
    case Key::Escape:
        return VK_ESCAPE;
    case Key::Tab:
        return VK_TAB;
    case Key::Left:
        return VK_LEFT;
    case Key::Right:
        return VK_RIGHT;
    case Key::Up:
        return VK_UP;
    case Key::Down:
        return VK_DOWN;
    case Key::Home:
        return VK_HOME;
    case Key::End:
        return VK_END;
    case Key::PageUp:
        return VK_PRIOR;
    case Key::PageDown:
        return VK_NEXT;
    case Key::Insert:
        return VK_INSERT;
    case Key::A:
        return 'A';
    case Key::C:
        return 'C';
    case Key::V:
        return 'V';
    case Key::X:
        return 'X';
    case Key::Y:
        return 'Y';
    case Key::Z:
        return 'Z';
    case Key::KeypadEnter:
        return VK_RETURN; // marked as extended
    case Key::F2:
        return VK_F2;
    case Key::F3:
        return VK_F3;
    }
    // A key left out of the switch gives 0.
    return 0;
}

std::string ComboItem(HWND combo, int index) {
    // CB_GETLBTEXTLEN returns CB_ERR (-1) for an index with no item, which gives an empty string.
    const auto length = SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length < 0)
        return {};
    // One more character for the terminator that CB_GETLBTEXT writes; the string is cut back to
    // the real length afterwards.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return Narrow(text);
}

} // namespace

const TTraits& Backend() {
    // Built once, on the first call, and the same object is returned on every call after it. The
    // scales are the 96-DPI steps from 100% to 200%.
    static const TTraits win32{
        .name = "Win32",
        .designedSizeIsClientSize = false,
        .undoKeepsOneStep = true,
        .wordDeletionExtendsTheSelection = false,
        .clipboardEndsLinesInCrLf = true,
        .comboCurrentItemFollowsNone = true,
        .pageTurnFocusesTheTabs = true,
        .pointsAreDevicePixels = true,
        .designedPlaceOnTheScreen = true,
        .titleBarMinimizesAndMaximizes = true,
        .inputQueuesWhileBusy = true,
        .scales = {96 / 96.0, 120 / 96.0, 144 / 96.0, 168 / 96.0, 192 / 96.0},
    };
    return win32;
}

void Settle() {
    wintest::Pump();
}

void Wait(int milliseconds) {
    wintest::Wait(milliseconds);
}

bool WaitFor(const std::function<bool()>& condition, int milliseconds) {
    return wintest::WaitFor(condition, milliseconds);
}

// Shows the form, waits until it is the foreground window, then handles the messages that
// activation posted. The result is whether it became foreground in time.
bool ShowActive(platform::TForm& form) {
    form.Show();
    HWND window = platform::win32::HwndOf(form);
    const bool active = wintest::WaitFor([window] { return GetForegroundWindow() == window; });
    wintest::Pump();
    return active;
}

bool IsActive(const platform::TForm& form) {
    HWND window = platform::win32::HwndOf(form);
    // Both checks are needed: the foreground window is system-wide, while the active window
    // belongs to the calling thread.
    return GetForegroundWindow() == window && GetActiveWindow() == window;
}

bool Activate(platform::TForm& form) {
    HWND window = platform::win32::HwndOf(form);
    // Windows may refuse the request, so the result comes from waiting for the foreground window
    // rather than from this call.
    SetForegroundWindow(window);
    const bool active = wintest::WaitFor([window] { return GetForegroundWindow() == window; });
    wintest::Pump();
    return active;
}

// The title bar's buttons and the system menu send these.
void Minimize(platform::TForm& form) {
    HWND window = platform::win32::HwndOf(form);
    // After the command, waits until the window reports itself minimized before handling what the
    // change posted.
    SendMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    wintest::WaitFor([window] { return IsIconic(window) != FALSE; });
    wintest::Pump();
}

void Maximize(platform::TForm& form) {
    // No state is awaited here, only the messages pending after the command.
    SendMessageW(platform::win32::HwndOf(form), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    wintest::Pump();
}

void Restore(platform::TForm& form) {
    HWND window = platform::win32::HwndOf(form);
    SendMessageW(window, WM_SYSCOMMAND, SC_RESTORE, 0);
    wintest::WaitFor([window] { return !IsIconic(window); });
    wintest::Pump();
}

bool IsMinimized(const platform::TForm& form) {
    return IsIconic(platform::win32::HwndOf(form)) != FALSE;
}

void CloseByTitleBar(platform::TForm& form) {
    // The same close command the title bar's button sends, so the form's close handling runs as it
    // does for a user.
    SendMessageW(platform::win32::HwndOf(form), WM_SYSCOMMAND, SC_CLOSE, 0);
    wintest::Pump();
}

void ResizeFromProgram(platform::TForm& form, int width, int height) {
    // Width and height are the outer size; the window keeps its place and z-order.
    SetWindowPos(platform::win32::HwndOf(form), nullptr, 0, 0, width, height,
                 SWP_NOMOVE | SWP_NOZORDER);
    wintest::Pump();
}

void ResizeFromOutside(platform::TForm& form, int width, int height) {
    RECT outer{};
    GetWindowRect(platform::win32::HwndOf(form), &outer);
    // Drags the bottom-right corner from 2 pixels inside it, on the sizing border. For an outer
    // rectangle 100,100 to 500,400 asked for 300×200, the drag goes from (498,398) to (398,298),
    // leaving an outer size of 300×200.
    wintest::Drag({outer.right - 2, outer.bottom - 2},
                  {outer.left + width - 2, outer.top + height - 2});
}

void MoveFromOutside(platform::TForm& form, int right, int down) {
    HWND window = platform::win32::HwndOf(form);
    RECT outer{};
    GetWindowRect(window, &outer);
    // Halfway along the title bar, clear of its icon and its buttons.
    POINT caption{(outer.left + outer.right) / 2, outer.top};
    while (caption.y < outer.bottom &&
           SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(caption.x, caption.y)) != HTCAPTION)
        ++caption.y;
    // Stops the test when no caption point was found above the window's bottom edge.
    ASSERT_LT(caption.y, outer.bottom) << "the window shows no title bar";
    wintest::Drag(caption, {caption.x + right, caption.y + down});
}

TTitleBar ShownTitleBar(const platform::TForm& form) {
    const LONG style = GetWindowLongW(platform::win32::HwndOf(form), GWL_STYLE);
    // Without a caption and the system menu there are no buttons at all.
    const bool bar = (style & WS_CAPTION) == WS_CAPTION && (style & WS_SYSMENU);
    // The minimize and maximize boxes count only when the bar itself is there.
    return {bar && (style & WS_MINIMIZEBOX), bar && (style & WS_MAXIMIZEBOX), bar};
}

TPoint ToScreen(const TControl* control, TPoint p) {
    POINT screen = W(p);
    // Turns the control's client coordinates into screen coordinates.
    ClientToScreen(Of(control), &screen);
    return {screen.x, screen.y};
}

void PointAt(const TControl* control, TPoint p) {
    wintest::PointAt(Of(control), W(p));
}

void Click(const TControl* control, TPoint p) {
    wintest::Click(Of(control), W(p));
}

void DoubleClick(const TControl* control, TPoint p) {
    wintest::DoubleClick(Of(control), W(p));
}

// The pointer is moved first, so the press lands at p.
void Press(const TControl* control, TPoint p) {
    wintest::PointAt(Of(control), W(p));
    wintest::Press();
}

void Release(const TControl* control, TPoint p) {
    wintest::PointAt(Of(control), W(p));
    wintest::Release();
}

void ClickWhileBusy(const TControl* control, TPoint released, TPoint pointerThen) {
    HWND hwnd = Of(control);
    POINT then = W(pointerThen);
    // Only the pointer's later place is converted to screen coordinates; the release point stays
    // in the control's client coordinates.
    ClientToScreen(hwnd, &then);
    wintest::ClickWhileBusy(hwnd, W(released), then);
}

namespace {
DWORD MouseFlag(Button button, bool down) {
    switch (button) {
    case Button::Left:
        return down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
    case Button::Right:
        return down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP;
    case Button::Middle:
        return down ? MOUSEEVENTF_MIDDLEDOWN : MOUSEEVENTF_MIDDLEUP;
    }
    // A button outside the switch gives no flag.
    return 0;
}
} // namespace

void Press(Button button, const TControl* control, TPoint p) {
    wintest::PointAt(Of(control), W(p));
    wintest::Press(MouseFlag(button, true));
}

void Release(Button button, const TControl* control, TPoint p) {
    wintest::PointAt(Of(control), W(p));
    wintest::Release(MouseFlag(button, false));
}

void ClickTab(const platform::TPageControl* pages, int index) {
    HWND tabs = Of(pages);
    RECT tab{};
    // Tabs wider than the control scroll, with arrows at the right end of
    // their row: a user clicks the arrows until the tab is in full view.
    HWND arrows = FindWindowExW(tabs, nullptr, UPDOWN_CLASSW, nullptr);
    // The loop runs only while the arrows exist and are shown, at most 16 times. Each pass
    // measures the tab anew after the last click.
    for (int step = 0; step < 16 && arrows && IsWindowVisible(arrows); ++step) {
        TabCtrl_GetItemRect(tabs, index, &tab);
        RECT arrowsPlace{};
        GetWindowRect(arrows, &arrowsPlace);
        // The arrows' screen rectangle is mapped into the tab control's client coordinates,
        // treating the RECT as two POINTs.
        MapWindowPoints(nullptr, tabs, reinterpret_cast<POINT*>(&arrowsPlace), 2);
        // A tab scrolled out to the left has an empty rectangle.
        const bool left = tab.left < 0 || tab.right <= tab.left;
        // A tab that reaches under the arrows is cut off on the right.
        const bool right = !left && tab.right > arrowsPlace.left;
        if (!right && !left)
            break;
        const int width = arrowsPlace.right - arrowsPlace.left;
        // Clicks the right quarter of the arrows to scroll right and the left quarter to scroll
        // left: for arrows 32 pixels wide, x is 24 or 8.
        wintest::Click(arrows, {right ? width * 3 / 4 : width / 4,
                                (arrowsPlace.bottom - arrowsPlace.top) / 2});
    }
    TabCtrl_GetItemRect(tabs, index, &tab);
    // Once the tab is in view (or there are no arrows), clicks its middle.
    wintest::Click(tabs, {(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2});
}

void ClickButton(const platform::TRadioGroup* group, int index) {
    // at() throws for an index past the last radio button.
    HWND button = RadioButtonsOf(Of(group)).at(static_cast<std::size_t>(index));
    RECT area{};
    GetClientRect(button, &area);
    wintest::Click(button, {6, area.bottom / 2}); // on the round button itself
}

void Wheel(const TControl* control, TPoint p, int notches) {
    wintest::PointAt(Of(control), W(p));
    // Each notch is WHEEL_DELTA (120), so 3 notches send 360; a negative count turns the wheel the
    // other way.
    wintest::Wheel(WHEEL_DELTA * notches);
}

void ChooseFromList(const TControl* control, int index) {
    HWND combo = Of(control);
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(GetComboBoxInfo(combo, &info)) << "not a combo box";
    // Clicks the middle of the drop-down button, whose rectangle is in the combo box's client
    // coordinates.
    wintest::Click(combo, {(info.rcButton.left + info.rcButton.right) / 2,
                           (info.rcButton.top + info.rcButton.bottom) / 2});
    // The item can be clicked only once the list has dropped.
    ASSERT_TRUE(wintest::WaitFor([&] { return IsWindowVisible(info.hwndList) != FALSE; }))
        << "the list did not drop";
    RECT item{};
    // LB_GETITEMRECT gives the item's rectangle in the list's client coordinates, which is where
    // the click goes.
    SendMessageW(info.hwndList, LB_GETITEMRECT, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(&item));
    wintest::Click(info.hwndList, {(item.left + item.right) / 2, (item.top + item.bottom) / 2});
}

void FocusAsTab(const TControl* control) {
    HWND hwnd = Of(control);
    // Focuses the window and then selects all of the field's text, as focus moved by Tab leaves a
    // field.
    SetFocus(hwnd);
    SendMessageW(FieldOf(hwnd), EM_SETSEL, 0, -1);
    wintest::Pump();
}

void Type(std::string_view utf8) {
    wintest::Type(std::string(utf8));
}

void PressKey(Key key, unsigned modifiers) {
    // The table is laid out for Shift in bit 0, Ctrl in bit 1 and Alt in bit 2, and only those
    // three bits are read: 3 picks Ctrl and Shift, 7 picks all three.
    std::initializer_list<WORD> none{}, shift{VK_SHIFT}, ctrl{VK_CONTROL}, alt{VK_MENU},
        ctrlShift{VK_CONTROL, VK_SHIFT}, altShift{VK_MENU, VK_SHIFT}, ctrlAlt{VK_CONTROL, VK_MENU},
        all{VK_CONTROL, VK_MENU, VK_SHIFT};
    const std::initializer_list<WORD>* held[] = {&none, &shift,    &ctrl,    &ctrlShift,
                                                 &alt,  &altShift, &ctrlAlt, &all};
    // Keypad Enter is VK_RETURN sent as an extended key, which is how it differs from the main
    // Enter key.
    if (key == Key::KeypadEnter)
        wintest::ExtendedKey(VirtualKey(key), *held[modifiers & 7]);
    else
        wintest::Key(VirtualKey(key), *held[modifiers & 7]);
}

void PressRedo() {
    // A Win32 edit keeps one undo step, which a second Ctrl+Z undoes, so this key stands for redo.
    wintest::Key('Z', {VK_CONTROL});
}

void SetClipboard(std::string_view utf8) {
    wintest::SetClipboardText(Widen(utf8));
}

std::string Clipboard() {
    return Narrow(wintest::ClipboardText());
}

std::string ShownText(const TControl* control) {
    // The text is read from the field window, which for a combo box is its edit, not the combo box
    // itself.
    return Narrow(FromCrLf(platform::win32::WindowText(FieldOf(Of(control)))));
}

TSelection Selection(const TControl* control) {
    // EM_GETSEL gives the start and end in the field's wide characters.
    DWORD start = 0, end = 0;
    SendMessageW(FieldOf(Of(control)), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    return {static_cast<int>(start), static_cast<int>(end)};
}

std::string SelectedText(const TControl* control) {
    const TSelection selection = Selection(control);
    const std::wstring text = platform::win32::WindowText(FieldOf(Of(control)));
    // The selection is cut from the wide text before conversion, because the offsets count UTF-16
    // units, not UTF-8 bytes.
    return Narrow(FromCrLf(text.substr(static_cast<std::size_t>(selection.start),
                                       static_cast<std::size_t>(selection.end - selection.start))));
}

int Caret(const TControl* control) {
    // EM_GETSEL gives the selection's ends in order; the caret is at the
    // end a selection made by the mouse or Shift reached last, which only the
    // edit knows. Every selection the tests make ends where the caret is.
    return Selection(control).end;
}

void Select(const TControl* control, int start, int end) {
    SendMessageW(FieldOf(Of(control)), EM_SETSEL, static_cast<WPARAM>(start),
                 static_cast<LPARAM>(end));
}

std::vector<std::string> ShownItems(const TControl* control) {
    HWND hwnd = Of(control);
    std::vector<std::string> items;
    if (IsClass(hwnd, WC_COMBOBOXW)) {
        // CB_GETCOUNT returns CB_ERR (-1) on failure, which leaves the list empty.
        const auto count = SendMessageW(hwnd, CB_GETCOUNT, 0, 0);
        for (int i = 0; i < count; ++i)
            items.push_back(ComboItem(hwnd, i));
    } else {
        for (HWND button : RadioButtonsOf(hwnd))
            items.push_back(Narrow(platform::win32::WindowText(button)));
    }
    return items;
}

int ShownItemIndex(const TControl* control) {
    HWND hwnd = Of(control);
    // CB_GETCURSEL gives -1 when no item is current, the same value the radio branch returns when
    // nothing is checked.
    if (IsClass(hwnd, WC_COMBOBOXW))
        return static_cast<int>(SendMessageW(hwnd, CB_GETCURSEL, 0, 0));
    const auto buttons = RadioButtonsOf(hwnd);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (SendMessageW(buttons[i], BM_GETCHECK, 0, 0) == BST_CHECKED)
            return static_cast<int>(i);
    return -1;
}

int ShownTextWidth(const TControl* control) {
    HWND hwnd = Of(control);
    const std::wstring text = platform::win32::WindowText(hwnd);
    HDC dc = GetDC(hwnd);
    // The control's own font is selected into the DC for the measurement, and the previous object
    // is put back before the DC is released.
    const HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, previous);
    ReleaseDC(hwnd, dc);
    return size.cx;
}

TBounds ShownBounds(const TControl* control) {
    HWND hwnd = Of(control);
    RECT place{};
    GetWindowRect(hwnd, &place);
    // Maps the screen rectangle into the parent's client coordinates, treating the RECT as two
    // POINTs.
    MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&place), 2);
    return {place.left, place.top, place.right - place.left, place.bottom - place.top};
}

bool IsShown(const TControl* control) {
    // IsWindowVisible is false as well when any ancestor is hidden.
    return IsWindowVisible(Of(control));
}

bool IsShownEnabled(const TControl* control) {
    return IsWindowEnabled(Of(control));
}

std::string ShownHint(const TControl* control) {
    HWND hwnd = Of(control);
    wchar_t text[256] = {};
    TTTOOLINFOW tool{};
    // The tool is looked up by the window and by an id equal to the window's handle; the hint
    // window copies at most 256 characters into text.
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = hwnd;
    tool.uId = reinterpret_cast<UINT_PTR>(hwnd);
    tool.lpszText = text;
    SendMessageW(platform::win32::HintWindow(), TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&tool));
    return Narrow(text);
}

std::string HintOnShow() {
    HWND tip = platform::win32::HintWindow();
    // Hints never shown give an empty string rather than stale text.
    return IsWindowVisible(tip) ? Narrow(platform::win32::WindowText(tip)) : std::string();
}

bool HasFocus(const TControl* control) {
    HWND hwnd = Of(control);
    HWND focused = GetFocus();
    // Focus anywhere inside the window counts, e.g. in a combo box's edit or a group's button.
    return focused && (focused == hwnd || IsChild(hwnd, focused));
}

bool HasOwnFocus(const TControl* control) {
    HWND hwnd = Of(control);
    HWND focused = GetFocus();
    if (!focused)
        return false;
    // Only the window itself, its combo box field or one of its radio buttons counts, not any
    // other child.
    if (focused == hwnd || focused == FieldOf(hwnd))
        return true;
    const auto buttons = RadioButtonsOf(hwnd);
    return std::find(buttons.begin(), buttons.end(), focused) != buttons.end();
}

std::string TabText(const platform::TPageControl* pages, int index) {
    return Narrow(wintest::TabCaptionOf(Of(pages), index));
}

int TabCount(const platform::TPageControl* pages) {
    return TabCtrl_GetItemCount(Of(pages));
}

TBounds ShownItemBounds(const TControl* group, int index) {
    HWND button = RadioButtonsOf(Of(group)).at(static_cast<std::size_t>(index));
    RECT place{};
    GetWindowRect(button, &place);
    MapWindowPoints(nullptr, GetParent(button), reinterpret_cast<POINT*>(&place), 2);
    return {place.left, place.top, place.right - place.left, place.bottom - place.top};
}

int FocusedItem(const TControl* group) {
    const auto buttons = RadioButtonsOf(Of(group));
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i] == GetFocus())
            return static_cast<int>(i);
    return -1;
}

platform::TBitmap Picture(const TControl* control) {
    return wintest::PictureOf(Of(control));
}

TBounds ShownFrame(const platform::TForm& form) {
    RECT frame{};
    GetWindowRect(platform::win32::HwndOf(form), &frame);
    return {frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top};
}

TBounds ShownClient(const platform::TForm& form) {
    HWND window = platform::win32::HwndOf(form);
    RECT client{};
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    // The client rectangle always starts at 0,0, so its right and bottom edges are its width and
    // height.
    return {origin.x, origin.y, client.right, client.bottom};
}

void AskForSize(const platform::TForm& form, int width, int height) {
    // Another program sets the outer size; the frame keeps its own width.
    const TBounds frame = ShownFrame(form), client = ShownClient(form);
    // Adds the frame's extra size to the asked client size: with a frame of 316×239 round a client
    // of 300×200, asking 400×300 sets an outer size of 416×339.
    SetWindowPos(platform::win32::HwndOf(form), nullptr, 0, 0, width + frame.width - client.width,
                 height + frame.height - client.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    wintest::Pump();
}

bool HasNativeWidget(const TControl* control) {
    HWND hwnd = platform::win32::HwndOf(control);
    // A stored handle counts only while a window still lives behind it.
    return hwnd && IsWindow(hwnd);
}

// Windows reuses no handle of a window just destroyed at once (a handle
// carries a count of its uses), so the handle itself tells whether it lives.
std::function<bool()> NativeWidgetWatch(const TControl* control) {
    HWND hwnd = Of(control);
    // The handle is copied into the check, so it still works after the control is gone.
    return [hwnd] { return IsWindow(hwnd) != FALSE; };
}

std::string ShownNotice(const TControl* control) {
    HWND hwnd = Of(control);
    // Returns the text of the first shown balloon that points at the window.
    for (const wintest::ShownToolTip& tip : wintest::VisibleBalloonTips())
        if (wintest::PointsAt(tip, hwnd))
            return Narrow(tip.text);
    return {};
}

int ShownNotices() {
    return static_cast<int>(wintest::VisibleBalloonTips().size());
}

void DismissNotices() {
    for (const wintest::ShownToolTip& tip : wintest::VisibleBalloonTips())
        ShowWindow(tip.hwnd, SW_HIDE);
    EXPECT_TRUE(WaitFor([] { return wintest::VisibleBalloonTips().empty(); }, 2000))
        << "a balloon tip stays on show";
}

int ShownLineCount(const TControl* control) {
    return static_cast<int>(SendMessageW(FieldOf(Of(control)), EM_GETLINECOUNT, 0, 0));
}

bool HasVerticalScrollBar(const TControl* control) {
    return (GetWindowLongW(Of(control), GWL_STYLE) & WS_VSCROLL) != 0;
}

TViewStart ShownViewStart(const TControl* control) {
    HWND edit = FieldOf(Of(control));
    // Gives the first visible line, and as the column the character at the formatting rectangle's
    // top-left corner (one pixel in) minus that line's first index. For a line starting at
    // character 40 with character 45 at the corner, the result is {line, 5}.
    const auto line = static_cast<int>(SendMessageW(edit, EM_GETFIRSTVISIBLELINE, 0, 0));
    // The character nearest the top left corner of the text's rectangle.
    RECT text{};
    SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text));
    const auto at = static_cast<DWORD>(
        SendMessageW(edit, EM_CHARFROMPOS, 0, MAKELPARAM(text.left + 1, text.top + 1)));
    const auto lineStart = static_cast<int>(SendMessageW(edit, EM_LINEINDEX, line, 0));
    // For an edit, the low word of EM_CHARFROMPOS is the character index.
    return {line, static_cast<int>(LOWORD(at)) - lineStart};
}

// Every WM_SETTEXT the window gets, from whoever sends it.
struct TTextWrites::TWatch {
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                 DWORD_PTR data) {
        // Counts the message and then always passes it on, so the edit still sets its text.
        if (message == WM_SETTEXT)
            ++reinterpret_cast<TWatch*>(data)->count;
        return DefSubclassProc(hwnd, message, wParam, lParam);
    }
    HWND window = nullptr;
    int count = 0;
};

// The watch lives on the heap, so its address stays fixed; that address serves as both the
// subclass id and its data. Several watches on one window therefore stay separate.
TTextWrites::TTextWrites(const TControl* control) : watch_(std::make_unique<TWatch>()) {
    watch_->window = FieldOf(Of(control));
    SetWindowSubclass(watch_->window, &TWatch::Proc, reinterpret_cast<UINT_PTR>(watch_.get()),
                      reinterpret_cast<DWORD_PTR>(watch_.get()));
}

TTextWrites::~TTextWrites() {
    // Removed with the same procedure and id it was installed with, before the watch is freed,
    // which happens after this body ends.
    RemoveWindowSubclass(watch_->window, &TWatch::Proc, reinterpret_cast<UINT_PTR>(watch_.get()));
}

int TTextWrites::Count() const {
    return watch_->count;
}

} // namespace driver
