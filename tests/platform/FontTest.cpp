// Text in its font's colour, as the layouts give it.

#include "ShownForm.h"

#include "platform/Label.h"

using namespace platform;

namespace {

int PixelsOf(const TBitmap& picture, TColor color) {
    int pixels = 0;
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x)
            pixels += picture.Pixel(x, y) == color ? 1 : 0;
    return pixels;
}

} // namespace

// A label draws its caption in its font's colour.
TEST_F(ShownForm, LabelShowsItsCaptionInItsFontsColour) {
    auto* letters = Place<TLabel>(5, 5, 272, 31);
    letters->SetFont({"Times New Roman", -27, true, clGreen});
    letters->SetCaption("a   b");
    auto* plain = Place<TLabel>(5, 50, 272, 31);
    plain->SetFont({"Times New Roman", -27, true, clBlack});
    plain->SetCaption("a   b");
    ShowActive();
    const TBitmap green = driver::Picture(letters);
    const TBitmap black = driver::Picture(plain);
    EXPECT_GT(PixelsOf(green, clGreen), 50);
    EXPECT_EQ(PixelsOf(green, clBlack), 0);
    EXPECT_GT(PixelsOf(black, clBlack), 50);
    EXPECT_EQ(PixelsOf(black, clGreen), 0);
}
