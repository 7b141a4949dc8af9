// TImage: its bitmap as the window shows it on the screen, and its click rule,
// with real mouse input.

#include "Screen.h"
#include "Win32ShownForm.h"

#include "platform/Image.h"
#include "platform/Label.h"

using namespace platform;

namespace {

class Image : public Win32ShownForm {
protected:
    void SetUp() override {
        image = Place<TImage>(10, 20, 40, 30);
        Place<TLabel>(60, 0, 100, 100)->SetCaption("beside"); // something else in the window
        ShowActive();
    }

    // The window shows the canvas's pixels over the whole `width` x `height` from its top-left
    // corner.
    void ExpectShowsCanvas(int width, int height) {
        const wintest::Shown shown = wintest::Grab(Hwnd(image));
        ASSERT_GE(shown.width, width);
        ASSERT_GE(shown.height, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                ASSERT_EQ(shown.Pixel(x, y), image->Canvas().Pixel(x, y))
                    << "pixel " << x << "," << y;
    }

    TImage* image = nullptr;
};

} // namespace

TEST_F(Image, FirstCanvasUseMakesAWhiteBitmapOfTheControlsSize) {
    EXPECT_FALSE(image->HasPicture());
    TCanvas& canvas = image->Canvas();
    EXPECT_TRUE(image->HasPicture());
    EXPECT_EQ(&image->Canvas(), &canvas);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(canvas.Pixel(x, y), clWhite) << x << "," << y;
    canvas.Rectangle(0, 0, 41, 31);
    EXPECT_EQ(canvas.Pixel(39, 29), canvas.Brush.Color);
    EXPECT_EQ(canvas.Pixel(0, 0), canvas.Pen.Color);
    ExpectShowsCanvas(40, 30);
}

TEST_F(Image, DrawingShowsInTheWindowPixelForPixel) {
    TCanvas& canvas = image->Canvas();
    canvas.Brush.Color = RGB(0, 180, 0);
    canvas.Rectangle(3, 4, 20, 15);
    canvas.Pen.Color = clRed;
    canvas.MoveTo(0, 29);
    canvas.LineTo(39, 0);
    ExpectShowsCanvas(40, 30);
    EXPECT_EQ(wintest::Grab(Hwnd(image)).Pixel(10, 10), RGB(0, 180, 0));
}

// 7 pixels a row are 21 bytes, which a device-independent bitmap pads to 24,
// and every pixel differs in all three colours, so neither the padding nor the
// byte order can go wrong unseen.
TEST_F(Image, LoadedPictureIsShownUnscaledAtTheTopLeft) {
    const int width = 7, height = 5;
    std::vector<std::uint8_t> rgb;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            rgb.push_back(static_cast<std::uint8_t>(30 * x));
            rgb.push_back(static_cast<std::uint8_t>(50 * y));
            rgb.push_back(static_cast<std::uint8_t>(200 - x - y));
        }
    image->LoadPicture(width, height, rgb);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ASSERT_EQ(image->Canvas().Pixel(x, y), RGB(30 * x, 50 * y, 200 - x - y))
                << x << "," << y;
    ExpectShowsCanvas(width, height);

    // Drawing goes onto the loaded picture itself.
    image->Canvas().Pen.Color = clRed;
    image->Canvas().MoveTo(0, 2);
    image->Canvas().LineTo(7, 2);
    EXPECT_EQ(image->Canvas().Pixel(6, 2), clRed);
    EXPECT_EQ(image->Canvas().Pixel(6, 3), RGB(180, 150, 191));
    ExpectShowsCanvas(width, height);
}

// Printing the window (as screen readers and PrintWindow do) paints the same pixels.
TEST_F(Image, PrintingTheWindowPaintsThePicture) {
    image->Canvas().Brush.Color = RGB(12, 34, 56);
    image->Canvas().Rectangle(2, 2, 30, 20);
    HDC screen = GetDC(Hwnd(image));
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 40, 30);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    SendMessageW(Hwnd(image), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const COLORREF printed = GetPixel(memory, x, y);
            const TColor color = RGB(GetRValue(printed), GetGValue(printed), GetBValue(printed));
            ASSERT_EQ(color, image->Canvas().Pixel(x, y)) << x << "," << y;
        }
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(Hwnd(image), screen);
}

// Mouse input on the picture; positions are in its pixels.
struct ClickCase {
    const char* name;
    DWORD down, up;
    POINT press, release;
    int clicks;
};

class ImageClick : public Image, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ImageClick, CountsPressAndReleaseOverTheControl) {
    const ClickCase& c = GetParam();
    int clicks = 0;
    TObject* sender = nullptr;
    image->OnClick = [&](TObject* s) {
        ++clicks;
        sender = s;
    };
    wintest::PointAt(Hwnd(image), c.press);
    wintest::Press(c.down);
    wintest::PointAt(Hwnd(image), c.release);
    wintest::Release(c.up);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(sender, c.clicks > 0 ? image : nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Image, ImageClick,
    ::testing::Values(
        ClickCase{"LeftInside", MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, {5, 5}, {5, 5}, 1},
        ClickCase{"LeftMovedWithinTheControl",
                  MOUSEEVENTF_LEFTDOWN,
                  MOUSEEVENTF_LEFTUP,
                  {1, 1},
                  {39, 29},
                  1},
        ClickCase{"ReleasedPastTheRightEdge",
                  MOUSEEVENTF_LEFTDOWN,
                  MOUSEEVENTF_LEFTUP,
                  {5, 5},
                  {40, 5},
                  0},
        ClickCase{"ReleasedAboveTheControl",
                  MOUSEEVENTF_LEFTDOWN,
                  MOUSEEVENTF_LEFTUP,
                  {5, 5},
                  {5, -1},
                  0},
        ClickCase{"RightButton", MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, {5, 5}, {5, 5}, 0},
        ClickCase{"MiddleButton", MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP, {5, 5}, {5, 5}, 0}),
    [](const ::testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

TEST_F(Image, PressBesideTheControlAndReleaseOverItIsNoClick) {
    int clicks = 0;
    image->OnClick = [&](TObject*) { ++clicks; };
    wintest::PointAt(Hwnd(image), {-5, 5});
    wintest::Press();
    wintest::PointAt(Hwnd(image), {5, 5});
    wintest::Release();
    EXPECT_EQ(clicks, 0);
}

// Windows reports the second press of a quick double-click as a double-click.
TEST_F(Image, DoubleClickGivesExactlyOneClick) {
    int clicks = 0;
    image->OnClick = [&](TObject*) { ++clicks; };
    wintest::DoubleClick(Hwnd(image), {12, 8});
    EXPECT_EQ(clicks, 1);
    // A click after the double-click time is a click again.
    wintest::Wait(static_cast<int>(GetDoubleClickTime()) + 50);
    wintest::Click(Hwnd(image), {12, 8});
    EXPECT_EQ(clicks, 2);
}

// The handler's writes reach the screen when it returns, as after any event.
TEST_F(Image, ClickHandlerRunsThroughDispatch) {
    auto* caption = static_cast<TLabel*>(form->Components(1));
    image->OnClick = [&](TObject*) { caption->SetCaption("clicked"); };
    wintest::Click(Hwnd(image), {5, 5});
    EXPECT_EQ(caption->Text(), "clicked");
    EXPECT_EQ(wintest::Utf8TextOf(Hwnd(caption)), "clicked");
}
