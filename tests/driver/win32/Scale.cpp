// The test driver on Win32 at a density of the screen: the device pixels
// the windows are drawn in (the driver's own points), a click at one of
// them, and how the captions fit.

#include "driver/Driver.h"

#include "Input.h"
#include "Screen.h"

#include "platform/Form.h"
#include "platform/win32/NativeWidget.h"
#include "platform/win32/WideText.h"

#include <commctrl.h>

#include <cstdlib>

namespace driver {

namespace {

using platform::win32::HwndOf;
using platform::win32::Narrow;

RECT ClientOf(HWND hwnd) {
    RECT client{};
    GetClientRect(hwnd, &client);
    return client;
}

std::wstring ClassOf(HWND hwnd) {
    wchar_t name[64] = {};
    GetClassNameW(hwnd, name, 64);
    return name;
}

// How wide and high `text` is drawn in the font the window was given.
SIZE TextSize(HWND hwnd, const std::wstring& text) {
    HDC dc = GetDC(hwnd);
    HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, previous);
    ReleaseDC(hwnd, dc);
    return size;
}

int TextWidth(HWND hwnd, const std::wstring& text) {
    return TextSize(hwnd, text).cx;
}

std::vector<HWND> ShownWindowsIn(HWND form) {
    std::vector<HWND> windows;
    EnumChildWindows(
        form,
        [](HWND hwnd, LPARAM found) {
            if (IsWindowVisible(hwnd))
                reinterpret_cast<std::vector<HWND>*>(found)->push_back(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

// As Windows tells a program aware of each monitor's density; 0 where it cannot.
int DpiOfWindow(HWND hwnd) {
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
    const auto getDpiForWindow = reinterpret_cast<GetDpiForWindowFunction>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    return getDpiForWindow ? static_cast<int>(getDpiForWindow(hwnd)) : 0;
}

} // namespace

double RunScale() {
    const char* dpi = std::getenv("ZNAKOMER_TEST_DPI");
    return (dpi && *dpi ? std::atoi(dpi) : 96) / 96.0;
}

double ShownScale(const platform::TForm& form) {
    return DpiOfWindow(HwndOf(form)) / 96.0;
}

TBounds DevicePlace(const TControl* control) {
    HWND hwnd = platform::win32::WindowOf(*control);
    HWND form = GetAncestor(hwnd, GA_ROOT);
    if (form == hwnd) {
        const RECT client = ClientOf(hwnd);
        return {0, 0, client.right, client.bottom};
    }
    RECT place{};
    GetWindowRect(hwnd, &place);
    MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&place), 2);
    return {place.left, place.top, place.right - place.left, place.bottom - place.top};
}

platform::TBitmap DevicePicture(const TControl* control) {
    return Picture(control);
}

void ClickAtDevicePixel(const TControl* control, TPoint device) {
    wintest::Click(platform::win32::WindowOf(*control), {device.X, device.Y});
}

platform::TColor MarginColour(const TControl*) {
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    return platform::RGB(GetRValue(face), GetGValue(face), GetBValue(face));
}

std::vector<TFit> ShownFits(const platform::TForm& form) {
    std::vector<TFit> fits;
    for (HWND hwnd : ShownWindowsIn(HwndOf(form))) {
        const std::wstring kind = ClassOf(hwnd);
        const std::wstring text = wintest::TextOf(hwnd);
        // Only an edit's style has a multi-line bit: a label's and a group's
        // share that bit with styles of their own (SS_LEFTNOWORDWRAP, BS_GROUPBOX).
        const bool multiline = kind == L"Edit" && (GetWindowLongW(hwnd, GWL_STYLE) & ES_MULTILINE);
        if (kind == L"ComboBox") {
            COMBOBOXINFO info{};
            info.cbSize = sizeof(info);
            GetComboBoxInfo(hwnd, &info);
            const int count = static_cast<int>(SendMessageW(hwnd, CB_GETCOUNT, 0, 0));
            for (int item = 0; item < count; ++item) {
                std::wstring itemText(
                    static_cast<std::size_t>(SendMessageW(hwnd, CB_GETLBTEXTLEN, item, 0)), L'\0');
                SendMessageW(hwnd, CB_GETLBTEXT, item, reinterpret_cast<LPARAM>(itemText.data()));
                fits.push_back({"item " + Narrow(itemText), TextWidth(info.hwndItem, itemText),
                                static_cast<int>(ClientOf(info.hwndItem).right)});
            }
        } else if (kind == L"SysTabControl32") {
            const int count = TabCtrl_GetItemCount(hwnd);
            for (int tab = 0; tab < count; ++tab) {
                const std::wstring caption = wintest::TabCaptionOf(hwnd, tab);
                RECT place{};
                TabCtrl_GetItemRect(hwnd, tab, &place);
                // Tabs scrolled out of the bar (the bar scrolls them with arrows) show nothing.
                if (place.right <= place.left)
                    continue;
                fits.push_back({"tab " + Narrow(caption), TextWidth(hwnd, caption),
                                static_cast<int>(place.right - place.left)});
            }
        } else if ((kind == L"Static" || kind == L"Button" || kind == L"Edit") && !multiline &&
                   !text.empty() && GetParent(hwnd) != nullptr &&
                   ClassOf(GetParent(hwnd)) != L"ComboBox") {
            fits.push_back(
                {Narrow(text), TextWidth(hwnd, text), static_cast<int>(ClientOf(hwnd).right)});
            // A label draws its line from its top edge, with no frame around it.
            if (kind == L"Static")
                fits.push_back({"the height of " + Narrow(text), TextSize(hwnd, text).cy,
                                static_cast<int>(ClientOf(hwnd).bottom)});
        }
    }
    return fits;
}

TBounds WorkArea(const platform::TForm& form) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(HwndOf(form), MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    return {work.left, work.top, work.right - work.left, work.bottom - work.top};
}

} // namespace driver
