// TImage: its bitmap as the screen shows it, and its click rule, with real
// mouse input.

#include "ShownForm.h"

#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/PageControl.h"
#include "platform/TabSheet.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using namespace platform;

namespace {

class Image : public ShownForm {
protected:
    void SetUp() override {
        image = Place<TImage>(10, 20, 40, 30);
        Place<TLabel>(60, 0, 100, 100)->SetCaption("beside"); // something else in the window
        ShowActive();
    }

    // The control shows the canvas's pixels over the whole `width` x `height`
    // from its top-left corner.
    void ExpectShowsCanvas(int width, int height) {
        const TBitmap shown = driver::Picture(image);
        ASSERT_GE(shown.Width, width);
        ASSERT_GE(shown.Height, height);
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
    // The bitmap ends at the control's edge: drawing there is clipped.
    canvas.Rectangle(0, 0, 41, 31);
    EXPECT_EQ(canvas.Pixel(39, 29), canvas.Brush.Color);
    EXPECT_EQ(canvas.Pixel(0, 0), canvas.Pen.Color);
    ExpectShowsCanvas(40, 30);
}

TEST_F(Image, DrawingShowsInTheWidgetPixelForPixel) {
    TCanvas& canvas = image->Canvas();
    canvas.Brush.Color = RGB(0, 180, 0);
    canvas.Rectangle(3, 4, 20, 15);
    canvas.Pen.Color = clRed;
    canvas.MoveTo(0, 29);
    canvas.LineTo(39, 0);
    ExpectShowsCanvas(40, 30);
    EXPECT_EQ(driver::Picture(image).Pixel(10, 10), RGB(0, 180, 0));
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
    EXPECT_TRUE(image->HasPicture());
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

// Mouse input on the picture; positions are in its pixels.
struct ClickCase {
    const char* name;
    driver::Button button;
    TPoint press, release;
    int clicks;
};

void PrintTo(const ClickCase& row, std::ostream* out) {
    *out << row.name;
}

class ImageClick : public Image, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ImageClick, CountsPressAndReleaseOverTheControl) {
    const ClickCase& c = GetParam();
    int clicks = 0;
    TObject* sender = nullptr;
    image->OnClick = [&](TObject* s) {
        ++clicks;
        sender = s;
    };
    driver::Press(c.button, image, c.press);
    driver::Release(c.button, image, c.release);
    driver::Settle();
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(sender, c.clicks > 0 ? image : nullptr);
}

using driver::Button;
INSTANTIATE_TEST_SUITE_P(
    Image, ImageClick,
    ::testing::Values(ClickCase{"LeftInside", Button::Left, {5, 5}, {5, 5}, 1},
                      ClickCase{"LeftMovedWithinTheControl", Button::Left, {1, 1}, {39, 29}, 1},
                      ClickCase{"ReleasedPastTheRightEdge", Button::Left, {5, 5}, {40, 5}, 0},
                      ClickCase{"ReleasedAboveTheControl", Button::Left, {5, 5}, {5, -1}, 0},
                      ClickCase{"RightButton", Button::Right, {5, 5}, {5, 5}, 0},
                      ClickCase{"MiddleButton", Button::Middle, {5, 5}, {5, 5}, 0}),
    [](const ::testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

TEST_F(Image, ReleaseWithoutAPressOverTheControlIsNoClick) {
    int clicks = 0;
    image->OnClick = [&](TObject*) { ++clicks; };
    driver::Release(image, {5, 5});
    driver::Settle();
    EXPECT_EQ(clicks, 0);
}

TEST_F(Image, PressBesideTheControlAndReleaseOverItIsNoClick) {
    int clicks = 0;
    image->OnClick = [&](TObject*) { ++clicks; };
    driver::Press(image, {-5, 5});
    driver::Release(image, {5, 5});
    driver::Settle();
    EXPECT_EQ(clicks, 0);
}

// A real double-click is a click and then a double-click, which is no second click.
TEST_F(Image, DoubleClickGivesExactlyOneClick) {
    int clicks = 0;
    image->OnClick = [&](TObject*) { ++clicks; };
    driver::DoubleClick(image, {12, 8});
    driver::Settle();
    EXPECT_EQ(clicks, 1);
    // A click after the double-click time is a click again.
    driver::Click(image, {12, 8});
    driver::Settle();
    EXPECT_EQ(clicks, 2);
}

// The handler's writes reach the screen when it returns, as after any event.
TEST_F(Image, ClickHandlerRunsThroughDispatch) {
    auto* caption = static_cast<TLabel*>(form->Components(1));
    image->OnClick = [&](TObject*) { caption->SetCaption("clicked"); };
    driver::Click(image, {5, 5});
    driver::Settle();
    EXPECT_EQ(caption->Text(), "clicked");
    EXPECT_EQ(driver::ShownText(caption), "clicked");
}

// A picture on the first of two pages, the button held on it while the keys
// turn the pages, the release where the press was: a click only when the
// picture is shown at the release.
namespace {

struct PageTurnCase {
    const char* name;
    std::vector<std::pair<driver::Key, unsigned>> keys; // pressed while the button is held
    int clicks;
};

void PrintTo(const PageTurnCase& row, std::ostream* out) {
    *out << row.name;
}

class ImageOnAPage : public ShownForm, public ::testing::WithParamInterface<PageTurnCase> {
protected:
    void SetUp() override {
        pages = Place<TPageControl>(0, 0, 300, 200);
        pages->SetTabOrder(0);
        TTabSheet* sheets[2] = {new TTabSheet(form.get()), new TTabSheet(form.get())};
        for (TTabSheet* sheet : sheets)
            sheet->SetPageControl(pages);
        image = Place(new TImage(form.get()), sheets[0], 10, 10, 40, 30);
        // On the other page, under the press: what the release is then over.
        Place(new TLabel(form.get()), sheets[1], 0, 0, 100, 100)->SetCaption("other page");
        ShowActive();
        driver::FocusAsTab(pages); // where the keys turn the pages
    }

    TPageControl* pages = nullptr;
    TImage* image = nullptr;
};

} // namespace

TEST_P(ImageOnAPage, ReleaseCountsOnlyWhereThePictureIsShown) {
    int clicks = 0;
    image->OnClick = [&](TObject*) { ++clicks; };
    driver::Press(image, {5, 5});
    for (const auto& [key, modifiers] : GetParam().keys)
        driver::PressKey(key, modifiers);
    driver::Release(image, {5, 5});
    driver::Settle();
    pages->SetTabIndex(0);
    driver::Settle();
    EXPECT_EQ(clicks, GetParam().clicks);
}

using driver::Ctrl;
using driver::Key;
using driver::Shift;
INSTANTIATE_TEST_SUITE_P(
    Image, ImageOnAPage,
    ::testing::Values(PageTurnCase{"TurnedAwayByCtrlPageUp", {{Key::PageUp, Ctrl}}, 0},
                      PageTurnCase{"TurnedAwayByCtrlTab", {{Key::Tab, Ctrl}}, 0},
                      PageTurnCase{
                          "TurnedAwayAndBack", {{Key::Tab, Ctrl}, {Key::Tab, Ctrl | Shift}}, 1}),
    [](const ::testing::TestParamInfo<PageTurnCase>& info) {
        return std::string(info.param.name);
    });
