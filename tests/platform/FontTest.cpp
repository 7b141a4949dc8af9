// Fonts pass from a control to the controls placed on it, unless they have
// their own, as the layouts expect; a missing face takes its substitute; text
// is in its font's colour.

#include "ShownForm.h"

#include "platform/FontSubstitution.h"
#include "platform/Label.h"
#include "platform/PageControl.h"
#include "platform/RichEdit.h"
#include "platform/TabSheet.h"

using namespace platform;

namespace {

int PixelsOf(const TBitmap& picture, TColor color) {
    int pixels = 0;
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x)
            pixels += picture.Pixel(x, y) == color ? 1 : 0;
    return pixels;
}

void ExpectFont(const TControl* control, const char* face, int pixelHeight, bool bold) {
    const driver::TShownFont font = driver::ShownFont(control);
    EXPECT_EQ(font.face, face);
    EXPECT_EQ(font.pixelHeight, pixelHeight);
    EXPECT_EQ(font.bold, bold);
}

} // namespace

TEST_F(ShownForm, ControlsTakeTheirParentsFontUnlessGivenTheirOwn) {
    form->SetFont({"MS Sans Serif", -11, false, clWindowText});
    auto* pages = Place<TPageControl>(0, 0, 400, 300);
    pages->SetFont({"MS Sans Serif", -11, true, clWindowText});
    auto* sheet = new TTabSheet(form.get());
    sheet->SetPageControl(pages);
    auto* caption = Place(new TLabel(form.get()), sheet, 5, 5, 100, 13);
    auto* letters = Place(new TLabel(form.get()), sheet, 5, 30, 272, 31);
    letters->SetFont({"Times New Roman", -27, true, clGreen});
    auto* help = Place(new TRichEdit(form.get()), sheet, 5, 70, 200, 100);
    help->Lines().Add("Справка");
    ShowActive();

    ExpectFont(pages, "MS Sans Serif", 11, true);
    ExpectFont(caption, "MS Sans Serif", 11, true);
    ExpectFont(letters, "Times New Roman", 27, true);
    // The rich edit's text is in the font it was given.
    EXPECT_EQ(driver::ShownFont(help).face, "MS Sans Serif");
    EXPECT_TRUE(driver::ShownFont(help).bold);
    // A new font for the page control reaches what it holds, except what has its own.
    pages->SetFont({"MS Sans Serif", -13, false, clWindowText});
    ExpectFont(caption, "MS Sans Serif", 13, false);
    ExpectFont(letters, "Times New Roman", 27, true);
    EXPECT_FALSE(driver::ShownFont(help).bold);
}

// A substitute stands in for a face that is missing, and only when it is there itself.
TEST_F(ShownForm, SubstituteFaceStandsInOnlyForAMissingFace) {
    const std::string installed = driver::AnInstalledFace();
    ASSERT_FALSE(installed.empty());
    ASSERT_FALSE(driver::IsInstalledFace("Znakomer Missing Face"));
    SubstituteFont("Znakomer Missing Face", installed);
    SubstituteFont("Znakomer Other Missing Face", "Znakomer Missing Too");
    SubstituteFont(installed, "Znakomer Missing Face");
    const auto face = [&](const String& name) {
        auto* label = Place<TLabel>(0, 0, 100, 13);
        label->SetFont({name, -11, false, clWindowText});
        return driver::ShownFont(label).face;
    };
    EXPECT_EQ(face("Znakomer Missing Face"), installed);
    EXPECT_EQ(face("Znakomer Other Missing Face"), "Znakomer Other Missing Face")
        << "no substitute to be had";
    EXPECT_EQ(face(installed), installed) << "installed: kept";
}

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
