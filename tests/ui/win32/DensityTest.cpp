// What only Windows has of the window at a density of the screen, run with
// the shared scale tests at each density: each control's place and the
// fonts the windows are given grow with it, and a window moved to a monitor of another density, as
// Windows tells it by WM_DPICHANGED, is laid out anew there and back.

#include "../AtScale.h"
#include "../FormFixture.h"

#include "Fonts.h"
#include "Input.h"
#include "Screen.h"

#include "platform/win32/NativeWidget.h"
#include "platform/win32/WideText.h"

#include <string>
#include <vector>

using namespace platform;
using platform::win32::HwndOf;

namespace {

// Character heights of the pages' font and of Label1's at each density: the
// 96-dpi design's times dpi / 96, to the nearest pixel.
struct FontRow {
    int dpi;
    int pageFont, titleFont;
};
constexpr FontRow Fonts[] = {
    {96, -11, -27}, {120, -14, -34}, {144, -17, -41}, {168, -19, -47}, {192, -22, -54},
};

const FontRow& FontsAt(int dpi) {
    for (const FontRow& row : Fonts)
        if (row.dpi == dpi)
            return row;
    ADD_FAILURE() << "no fonts known for " << dpi << " dpi";
    return Fonts[0];
}

int RunDpi() {
    return static_cast<int>(std::lround(driver::RunScale() * 96));
}

std::wstring ClassOf(HWND hwnd) {
    wchar_t name[64] = {};
    GetClassNameW(hwnd, name, 64);
    return name;
}

RECT ClientOf(HWND hwnd) {
    RECT client{};
    GetClientRect(hwnd, &client);
    return client;
}

// The picture as the window shows it at a factor: each designed pixel a
// square of `factor` device pixels, centred in the client area, the margin
// in the window's colour.
void ExpectShownScaled(const char* name, const TImage* image, int factor) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(image->HasPicture());
    const TBitmap& designed = *image->Picture();
    const wintest::Shown shown = wintest::Grab(HwndOf(image));
    const int left = (shown.width - designed.Width * factor) / 2;
    const int top = (shown.height - designed.Height * factor) / 2;
    ASSERT_GE(left, 0);
    ASSERT_GE(top, 0);
    const TColor margin = driver::MarginColour(image);
    int wrong = 0;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
            const int px = (x - left) / factor, py = (y - top) / factor;
            const bool inside = x >= left && y >= top && designed.Contains(px, py);
            const TColor wanted = inside ? designed.Pixel(px, py) : margin;
            if (shown.Pixel(x, y) != wanted && ++wrong <= 5)
                ADD_FAILURE() << "device pixel " << x << ", " << y << " shows " << std::hex
                              << shown.Pixel(x, y) << " for " << wanted;
        }
    EXPECT_EQ(wrong, 0);
}

void TellDensity(int dpi) {
    HWND form = HwndOf(Form1);
    RECT frame{};
    GetWindowRect(form, &frame);
    // Windows suggests a frame for the new density; the window takes the size its controls fit.
    SendMessageW(form, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&frame));
    driver::Settle();
}

class DensityTest : public FormTest {};

} // namespace

// Each control's designed edges are scaled from its parent's corner, so the
// digit's place is its designed size times the density, to the nearest pixel.
TEST_F(DensityTest, ControlsAreLaidOutAtTheDensity) {
    const atscale::TScaleRow& row = atscale::Expected();
    EXPECT_EQ(driver::ShownBounds(Form1->Image1),
              (driver::TBounds{0, 0, row.digitWidth, row.digitHeight}));
}

TEST_F(DensityTest, FontsGrowWithTheDensity) {
    const FontRow& fonts = FontsAt(RunDpi());
    EXPECT_EQ(wintest::FontOf(HwndOf(Form1->Label1)).lfHeight, fonts.titleFont);
    // The group shows its caption and choices in windows of its own.
    HWND inGroup = GetWindow(HwndOf(Form1->RadioGroup1), GW_CHILD);
    for (HWND hwnd : {HwndOf(Form1->PageControl1), inGroup, HwndOf(Form1->ComboBox1),
                      HwndOf(Form1->LabeledEdit1)})
        EXPECT_EQ(wintest::FontOf(hwnd).lfHeight, fonts.pageFont)
            << win32::Narrow(ClassOf(hwnd)) << " " << wintest::Utf8TextOf(hwnd);
    // The windows of a page first shown now take the same.
    ShowPage(1);
    EXPECT_EQ(wintest::FontOf(HwndOf(Form1->Label2)).lfHeight, fonts.pageFont);
}

// Moved to a monitor of another density, as Windows tells a window aware of
// each monitor's: laid out anew at that density, and back again.
TEST_F(DensityTest, FollowsTheDensityOfTheMonitorItMovesTo) {
    const int here = RunDpi(), there = here == 192 ? 120 : 192;
    for (const int dpi : {there, here}) {
        SCOPED_TRACE(dpi);
        const atscale::TScaleRow& row = atscale::RowAt(dpi / 96.0);
        const FontRow& fonts = FontsAt(dpi);
        TellDensity(dpi);
        const RECT client = ClientOf(HwndOf(Form1));
        EXPECT_EQ(client.right, row.clientWidth);
        EXPECT_EQ(client.bottom, row.clientHeight);
        EXPECT_EQ(driver::ShownBounds(Form1->Image1),
                  (driver::TBounds{0, 0, row.digitWidth, row.digitHeight}));
        EXPECT_EQ(wintest::FontOf(HwndOf(Form1->Label1)).lfHeight, fonts.titleFont);
        EXPECT_EQ(wintest::FontOf(HwndOf(Form1->ComboBox1)).lfHeight, fonts.pageFont);
        ExpectShownScaled("Image1", Form1->Image1, row.factor);
        if (dpi == there) {
            // A page whose windows are made after the change is made for the new density.
            ShowPage(3);
            EXPECT_EQ(wintest::FontOf(HwndOf(Form1->Button1)).lfHeight, fonts.pageFont);
            ExpectShownScaled("Image3", Form1->Image3, row.factor);
            // Back by the program: the first tab may have scrolled out of the bar.
            Form1->PageControl1->SetTabIndex(0);
            driver::Settle();
        }
        // Under Wine a control's own parts (a combo box's button) keep the
        // system's density, which Windows would change with the monitor's:
        // at a lower one than the system's they leave a field too little room.
        if (dpi < here)
            continue;
        for (const driver::TFit& fit : driver::ShownFits(*Form1))
            EXPECT_GE(fit.room, fit.needed) << fit.what << " does not fit";
    }
}
