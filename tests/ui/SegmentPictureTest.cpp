// The digit on the seven-segment page: drawn dark on activation, toggled by
// clicks, as the toolkit shows it.

#include "FormFixture.h"

#include <initializer_list>
#include <string>
#include <vector>

using namespace platform;

namespace {

// The fill of a lit segment. ActivationDrawsEverySegmentDark checks that the program's
// SegmentOnColor has this same value, so the expected pictures use the program's own green.
constexpr TColor Lit = RGB(0, 180, 0);

// Where each segment is drawn, by slot: left, top, right, bottom, the right and
// bottom edges exclusive.
struct Rect {
    // The bounds are half-open. For example, {26, 12, 81, 29} covers x 26 to 80 and y 12 to 28, so
    // its outline is at columns 26 and 80 and rows 12 and 28.
    int left, top, right, bottom;
};
// Indexed by slot in the same order as core::SegmentStates, so ExpectedDigit can pair
// SegmentRects[slot] with states[slot] for slots 0 to 7.
constexpr Rect SegmentRects[] = {
    {26, 12, 81, 29},     // 0 a
    {26, 92, 81, 109},    // 1 g
    {26, 172, 81, 189},   // 2 d
    {4, 28, 21, 93},      // 3 f
    {86, 28, 103, 93},    // 4 b
    {4, 108, 21, 173},    // 5 e
    {86, 108, 103, 173},  // 6 c
    {108, 172, 125, 189}, // 7 dp
};

// The digit as it must look for the given segment states: white, each segment
// outlined in black and filled green when lit, white when dark.
TBitmap ExpectedDigit(const core::SegmentStates& states) {
    // The size matches Image1's designed place of 129 by 193. Any pixel outside the eight
    // rectangles stays white.
    TBitmap digit = TBitmap::Filled(129, 193, clWhite);
    for (std::size_t slot = 0; slot < 8; ++slot) {
        const Rect& r = SegmentRects[slot];
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                // A pixel is outline if it lies on the first or last column or row of its
                // rectangle. Outlines are black whatever the state. Inner pixels are Lit when
                // states[slot] is nonzero and white otherwise.
                const bool outline =
                    x == r.left || x == r.right - 1 || y == r.top || y == r.bottom - 1;
                digit.SetPixel(x, y, outline ? clBlack : states[slot] ? Lit : clWhite);
            }
    }
    return digit;
}

void ExpectShownDigit(const core::SegmentStates& states) {
    // The shown picture must equal the expected one pixel for pixel. The ASSERT stops at the first
    // differing pixel, so only that pixel is reported, and it returns only from this helper.
    const TBitmap shown = driver::Picture(Form1->Image1);
    const TBitmap expected = ExpectedDigit(states);
    ASSERT_EQ(shown.Width, expected.Width);
    ASSERT_EQ(shown.Height, expected.Height);
    for (int y = 0; y < expected.Height; ++y)
        for (int x = 0; x < expected.Width; ++x)
            ASSERT_EQ(shown.Pixel(x, y), expected.Pixel(x, y)) << "at " << x << "," << y;
}

// Sets each listed slot to 1 and leaves the rest zero. Lighting({}) gives all segments dark. A
// repeated slot is just set to 1 again. Each listed slot must be a valid index of the states.
core::SegmentStates Lighting(std::initializer_list<int> litSlots) {
    core::SegmentStates states{};
    for (int slot : litSlots)
        states[static_cast<std::size_t>(slot)] = 1;
    return states;
}

} // namespace

// Empty braces give value-initialised, all-zero states, so the whole digit must show outlines on
// white.
TEST_F(FormTest, ActivationDrawsEverySegmentDark) {
    EXPECT_EQ(SegmentOnColor, RGB(0, 180, 0));
    ExpectShownDigit({});
}

struct ClickRow {
    const char* name;
    std::vector<TPoint> clicks;
    core::SegmentStates expected;
};

class SegmentClicks : public FormTest, public ::testing::WithParamInterface<ClickRow> {};

// The clicks run in order. Afterwards ClickPoint must hold the last click's point in picture
// pixels. That needs a non-empty list, and every row below has one.
TEST_P(SegmentClicks, ToggleTheSegmentUnderTheRelease) {
    for (TPoint p : GetParam().clicks)
        driver::Click(Form1->Image1, p);
    EXPECT_EQ(SegmentState, GetParam().expected);
    EXPECT_EQ(ClickPoint, GetParam().clicks.back());
    ExpectShownDigit(GetParam().expected);
}

// The outlines of a split: the left and top outlines (x 26, y 12) toggle nothing, while the right
// and bottom ones (x 80, y 28) toggle a, matching what ScaleTest's outline rows expect at every
// scale.
INSTANTIATE_TEST_SUITE_P(
    Digit, SegmentClicks,
    ::testing::Values(
        ClickRow{"InsideTopBarLightsA", {{50, 20}}, Lighting({0})},
        ClickRow{"SecondClickDarkensA", {{50, 20}, {50, 20}}, Lighting({})},
        ClickRow{"UpperLeftLightsF", {{12, 60}}, Lighting({3})},
        ClickRow{"LowerRightLightsC", {{95, 140}}, Lighting({6})},
        ClickRow{"DecimalPoint", {{116, 180}}, Lighting({7})},
        ClickRow{"LeftOutlineOfAHitsNothing", {{26, 20}}, Lighting({})},
        ClickRow{"TopOutlineOfAHitsNothing", {{50, 12}}, Lighting({})},
        ClickRow{"BetweenSegmentsHitsNothing", {{50, 50}}, Lighting({})},
        ClickRow{"FirstColumnInsideALightsIt", {{27, 20}}, Lighting({0})},
        ClickRow{"FirstRowInsideALightsIt", {{50, 13}}, Lighting({0})},
        ClickRow{"RightOutlineOfABelongsToIt", {{80, 20}}, Lighting({0})},
        ClickRow{"BottomRightCornerOfABelongsToIt", {{80, 28}}, Lighting({0})},
        ClickRow{
            "EverySegment",
            {{50, 20}, {50, 100}, {50, 180}, {12, 60}, {95, 60}, {12, 140}, {95, 140}, {116, 180}},
            Lighting({0, 1, 2, 3, 4, 5, 6, 7})}),
    [](const auto& info) { return std::string(info.param.name); });

// The canvas brush keeps the colour of the last fill: Lit after the click that lights a, white
// after the one that darkens it.
TEST_F(FormTest, BrushStaysAsTheClickLeftIt) {
    driver::Click(Form1->Image1, {50, 20});
    EXPECT_EQ(Form1->Image1->Canvas().Brush.Color, RGB(0, 180, 0));
    driver::Click(Form1->Image1, {50, 20});
    EXPECT_EQ(Form1->Image1->Canvas().Brush.Color, clWhite);
}

// A double-click toggles a only once, so a ends lit rather than dark.
TEST_F(FormTest, DoubleClickTogglesOnce) {
    driver::DoubleClick(Form1->Image1, {50, 20});
    EXPECT_EQ(SegmentState, Lighting({0}));
    ExpectShownDigit(Lighting({0}));
}

// The segment under the release decides the toggle. Pressing on a and releasing on f (slot 3)
// lights only f.
TEST_F(FormTest, PressOnOneSegmentReleaseOnAnotherTogglesOnlyTheSecond) {
    driver::Press(Form1->Image1, {50, 20});
    driver::Release(Form1->Image1, {12, 60});
    EXPECT_EQ(SegmentState, Lighting({3}));
    ExpectShownDigit(Lighting({3}));
}

TEST_F(FormTest, ClickTogglesWhereReleasedThoughThePointerHasMovedOn) {
    // The release lands at (50,20) on a, and the pointer then moves to (50,180) on d. The toggle
    // and ClickPoint follow the release, not where the pointer is afterwards.
    driver::ClickWhileBusy(Form1->Image1, {50, 20}, {50, 180}); // released on a, pointer then on d
    EXPECT_EQ(SegmentState, Lighting({0}));
    EXPECT_EQ(ClickPoint, (TPoint{50, 20}));
    ExpectShownDigit(Lighting({0}));
}

TEST_F(FormTest, ReleaseOutsideThePictureIsNoClick) {
    driver::Press(Form1->Image1, {50, 20});
    // x = 200 lies beyond the picture's 129-pixel width, so the release counts as no click and
    // every segment stays dark.
    driver::Release(Form1->Image1, {200, 20});
    EXPECT_EQ(SegmentState, Lighting({}));
    ExpectShownDigit({});
}

TEST_F(FormTest, ChangingPagesKeepsTheDigit) {
    driver::Click(Form1->Image1, {50, 20});
    ShowPage(1);
    // A Tick runs between page switches. After returning to page 0, both the state and the drawn
    // digit must still show a lit.
    Tick();
    ShowPage(2);
    Tick();
    ShowPage(0);
    EXPECT_EQ(SegmentState, Lighting({0}));
    ExpectShownDigit(Lighting({0}));
}
