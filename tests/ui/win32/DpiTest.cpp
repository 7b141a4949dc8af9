// The window at the screen's density. CTest runs these under Wine at 96, 120,
// 144, 168 and 192 dpi (LogPixels in a prefix of each density's own), with
// ZNAKOMER_TEST_DPI naming the density the run is for: the layout, the fonts
// and the client area grow with it; each caption fits its control; the
// pictures show each designed pixel as a square of whole device pixels,
// centred in their place; and a click on a designed outline pixel acts as it
// does at 96 dpi.

#include "../FormFixture.h"

#include "Fonts.h"
#include "Input.h"
#include "Screen.h"

#include "platform/win32/NativeWidget.h"
#include "platform/win32/WideText.h"

#include <commctrl.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace platform;
using platform::win32::HwndOf;

namespace {

struct Density {
    int dpi;
    int factor; // device pixels to a side of a picture pixel
    int clientWidth, clientHeight;
    driver::TBounds digit;   // Image1 in the window's client area
    int pageFont, titleFont; // character heights of the pages' font and of Label1's
};

// Every length is the 96-dpi design's times dpi / 96, to the nearest pixel
// (halves away from zero); the pictures' factor is the whole part of that scale.
const Density Densities[] = {
    {96, 1, 425, 225, {0, 0, 129, 193}, -11, -27},  {120, 1, 531, 281, {0, 0, 161, 241}, -14, -34},
    {144, 1, 638, 338, {0, 0, 194, 290}, -17, -41}, {168, 1, 744, 394, {0, 0, 226, 338}, -19, -47},
    {192, 2, 850, 450, {0, 0, 258, 386}, -22, -54},
};

const Density& At(int dpi) {
    for (const Density& density : Densities)
        if (density.dpi == dpi)
            return density;
    ADD_FAILURE() << "no expectations for " << dpi << " dpi";
    return Densities[0];
}

const Density& Expected() {
    const char* named = std::getenv("ZNAKOMER_TEST_DPI");
    return At(named ? std::atoi(named) : 96);
}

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

// Each shown caption, choice and field of the current page, with the width
// its text takes and the width the window has for it (and a label's height).
struct Fit {
    std::wstring what;
    int needed;
    int room;
};

std::vector<Fit> FitsOfShownWindows() {
    std::vector<Fit> fits;
    for (HWND hwnd : ShownWindowsIn(HwndOf(Form1))) {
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
                fits.push_back({L"item " + itemText, TextWidth(info.hwndItem, itemText),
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
                fits.push_back({L"tab " + caption, TextWidth(hwnd, caption),
                                static_cast<int>(place.right - place.left)});
            }
        } else if ((kind == L"Static" || kind == L"Button" || kind == L"Edit") && !multiline &&
                   !text.empty() && GetParent(hwnd) != nullptr &&
                   ClassOf(GetParent(hwnd)) != L"ComboBox") {
            fits.push_back({text, TextWidth(hwnd, text), static_cast<int>(ClientOf(hwnd).right)});
            // A label draws its line from its top edge, with no frame around it.
            if (kind == L"Static")
                fits.push_back({L"the height of " + text, TextSize(hwnd, text).cy,
                                static_cast<int>(ClientOf(hwnd).bottom)});
        }
    }
    return fits;
}

// As Windows tells a program aware of each monitor's density; 96 for one that is not.
int DpiOfWindow(HWND hwnd) {
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
    const auto getDpiForWindow = reinterpret_cast<GetDpiForWindowFunction>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    return getDpiForWindow ? static_cast<int>(getDpiForWindow(hwnd)) : 0;
}

class DpiTest : public FormTest {};

} // namespace

TEST_F(DpiTest, WindowIsLaidOutAtTheScreensDensity) {
    const Density& density = Expected();
    EXPECT_EQ(DpiOfWindow(HwndOf(Form1)), density.dpi)
        << "the program declares itself aware of the monitor's density";
    const RECT client = ClientOf(HwndOf(Form1));
    EXPECT_EQ(client.right, density.clientWidth);
    EXPECT_EQ(client.bottom, density.clientHeight);
    EXPECT_EQ(driver::ShownBounds(Form1->Image1), density.digit);
    // What the program reads of its window stays the design.
    EXPECT_EQ(Form1->ClientWidth(), 425);
    EXPECT_EQ(Form1->ClientHeight(), 225);
}

TEST_F(DpiTest, FontsGrowWithTheDensity) {
    const Density& density = Expected();
    EXPECT_EQ(wintest::FontOf(HwndOf(Form1->Label1)).lfHeight, density.titleFont);
    // The group shows its caption and choices in windows of its own.
    HWND inGroup = GetWindow(HwndOf(Form1->RadioGroup1), GW_CHILD);
    for (HWND hwnd : {HwndOf(Form1->PageControl1), inGroup, HwndOf(Form1->ComboBox1),
                      HwndOf(Form1->LabeledEdit1)})
        EXPECT_EQ(wintest::FontOf(hwnd).lfHeight, density.pageFont)
            << win32::Narrow(ClassOf(hwnd)) << " " << wintest::Utf8TextOf(hwnd);
    // The windows of a page first shown now take the same.
    ShowPage(1);
    EXPECT_EQ(wintest::FontOf(HwndOf(Form1->Label2)).lfHeight, density.pageFont);
}

TEST_F(DpiTest, EveryCaptionAndChoiceFitsItsControlOnEveryPage) {
    for (int page = 0; page < 4; ++page) {
        ShowPage(page);
        const std::vector<Fit> fits = FitsOfShownWindows();
        EXPECT_FALSE(fits.empty());
        for (const Fit& fit : fits)
            EXPECT_GE(fit.room, fit.needed)
                << "page " << page << ": " << win32::Narrow(fit.what) << " does not fit";
    }
}

namespace {

// The picture as the window shows it: each designed pixel a square of
// `factor` device pixels, centred in the client area, the margin in the
// window's colour.
void ExpectShownScaled(const char* name, const TImage* image, int factor) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(image->HasPicture());
    const TBitmap& designed = *image->Picture();
    const wintest::Shown shown = wintest::Grab(HwndOf(image));
    const int left = (shown.width - designed.Width * factor) / 2;
    const int top = (shown.height - designed.Height * factor) / 2;
    ASSERT_GE(left, 0);
    ASSERT_GE(top, 0);
    const TColor margin = GetSysColor(COLOR_BTNFACE);
    const TColor marginRgb = (margin & 0xFF) << 16 | (margin & 0xFF00) | (margin >> 16 & 0xFF);
    int wrong = 0;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
            const int px = (x - left) / factor, py = (y - top) / factor;
            const bool inside = x >= left && y >= top && designed.Contains(px, py);
            const TColor wanted = inside ? designed.Pixel(px, py) : marginRgb;
            if (shown.Pixel(x, y) != wanted && ++wrong <= 5)
                ADD_FAILURE() << "device pixel " << x << ", " << y << " shows " << std::hex
                              << shown.Pixel(x, y) << " for " << wanted;
        }
    EXPECT_EQ(wrong, 0);
}

} // namespace

TEST_F(DpiTest, PicturesShowEachDesignedPixelAsASquareOfDevicePixels) {
    const int factor = Expected().factor;
    // Lit and dark segments both, so the squares' colours differ.
    const RECT client = ClientOf(HwndOf(Form1->Image1));
    wintest::Click(HwndOf(Form1->Image1),
                   {client.right / 2, (client.bottom - 193 * factor) / 2 + 20 * factor});
    ASSERT_EQ(SegmentState[0], 1);
    ExpectShownScaled("Image1", Form1->Image1, factor);
    ShowPage(1);
    ExpectShownScaled("Image2", Form1->Image2, factor);
    ShowPage(3);
    ExpectShownScaled("Image3", Form1->Image3, factor);
    ExpectShownScaled("Image4", Form1->Image4, factor);
}

namespace {

struct OutlineClick {
    const char* name;
    TPoint designed; // a pixel of segment a's outline or just inside it
    bool toggles;
};

class DpiClicks : public FormTest, public ::testing::WithParamInterface<OutlineClick> {};

} // namespace

// Every device pixel of the designed pixel's square acts as the designed pixel
// does at 96 dpi: one click each, so a segment that takes the clicks is lit
// after an odd number of them and dark after an even one.
TEST_P(DpiClicks, ActOnTheDesignedPixelDrawnThere) {
    const OutlineClick& row = GetParam();
    const int factor = Expected().factor;
    HWND image = HwndOf(Form1->Image1);
    const RECT client = ClientOf(image);
    const int left = (client.right - 129 * factor) / 2, top = (client.bottom - 193 * factor) / 2;
    int clicks = 0;
    for (int dy = 0; dy < factor; ++dy)
        for (int dx = 0; dx < factor; ++dx) {
            wintest::Click(
                image, {left + row.designed.X * factor + dx, top + row.designed.Y * factor + dy});
            ++clicks;
            const int lit = row.toggles ? clicks % 2 : 0;
            EXPECT_EQ(SegmentState[0], lit) << "after the click at +" << dx << ", +" << dy;
        }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    SegmentA, DpiClicks,
    ::testing::Values(
        OutlineClick{"LeftOutlineHitsNothing", {26, 20}, false},
        OutlineClick{"TopOutlineHitsNothing", {50, 12}, false},
        OutlineClick{"FirstColumnInsideLightsIt", {27, 20}, true},
        OutlineClick{"FirstRowInsideLightsIt", {50, 13}, true},
        OutlineClick{"RightOutlineBelongsToIt", {80, 20}, true},
        OutlineClick{"BottomRightCornerBelongsToIt", {80, 28}, true}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

namespace {

void TellDensity(int dpi) {
    HWND form = HwndOf(Form1);
    RECT frame{};
    GetWindowRect(form, &frame);
    // Windows suggests a frame for the new density; the window takes the size its controls fit.
    SendMessageW(form, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&frame));
    driver::Settle();
}

} // namespace

// Moved to a monitor of another density, as Windows tells a window aware of
// each monitor's: laid out anew at that density, and back again.
TEST_F(DpiTest, FollowsTheDensityOfTheMonitorItMovesTo) {
    const Density& here = Expected();
    const Density& there = At(here.dpi == 192 ? 120 : 192);
    for (const Density* density : {&there, &here}) {
        SCOPED_TRACE(density->dpi);
        TellDensity(density->dpi);
        const RECT client = ClientOf(HwndOf(Form1));
        EXPECT_EQ(client.right, density->clientWidth);
        EXPECT_EQ(client.bottom, density->clientHeight);
        EXPECT_EQ(driver::ShownBounds(Form1->Image1), density->digit);
        EXPECT_EQ(wintest::FontOf(HwndOf(Form1->Label1)).lfHeight, density->titleFont);
        EXPECT_EQ(wintest::FontOf(HwndOf(Form1->ComboBox1)).lfHeight, density->pageFont);
        ExpectShownScaled("Image1", Form1->Image1, density->factor);
        if (density == &there) {
            // A page whose windows are made after the change is made for the new density.
            ShowPage(3);
            EXPECT_EQ(wintest::FontOf(HwndOf(Form1->Button1)).lfHeight, density->pageFont);
            ExpectShownScaled("Image3", Form1->Image3, density->factor);
            // Back by the program: the first tab may have scrolled out of the bar.
            Form1->PageControl1->SetTabIndex(0);
            driver::Settle();
        }
        // Under Wine a control's own parts (a combo box's button) keep the
        // system's density, which Windows would change with the monitor's:
        // at a lower one than the system's they leave a field too little room.
        if (density->dpi < here.dpi)
            continue;
        for (const Fit& fit : FitsOfShownWindows())
            EXPECT_GE(fit.room, fit.needed) << win32::Narrow(fit.what) << " does not fit";
    }
}

// Where the whole factor leaves a margin around the digit, a release there is
// no click on the picture: the handler does not run.
TEST_F(DpiTest, ReleaseInTheMarginBesideThePictureIsNoClick) {
    HWND image = HwndOf(Form1->Image1);
    const RECT client = ClientOf(image);
    const int factor = Expected().factor;
    const int left = (client.right - 129 * factor) / 2, top = (client.bottom - 193 * factor) / 2;
    if (left == 0 && top == 0)
        GTEST_SKIP() << "the digit fills its place at this density";
    const POINT margins[] = {{left - 1, client.bottom / 2},
                             {client.right / 2, top - 1},
                             {left + 129 * factor, client.bottom / 2},
                             {client.right / 2, top + 193 * factor}};
    for (const POINT& at : margins) {
        ClickPoint = {-1000, -1000};
        wintest::Click(image, at);
        EXPECT_EQ(ClickPoint.X, -1000) << "released at " << at.x << ", " << at.y;
    }
    // Just inside, the same kind of release is a click.
    wintest::Click(image, {left, client.bottom / 2});
    EXPECT_EQ(ClickPoint.X, 0);
}
