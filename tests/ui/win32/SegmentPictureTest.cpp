// The digit on the seven-segment page: drawn dark on activation, toggled by
// clicks, as the screen shows it.

#include "Win32FormFixture.h"

using namespace platform;

namespace {

// Same green as the program's lit colour; the activation test checks that `SegmentOnColor` equals
// it.
constexpr TColor Lit = RGB(0, 180, 0);

// Where each segment is drawn, by slot: left, top, right, bottom, the right and
// bottom edges exclusive.
struct Rect {
    int left, top, right, bottom;
};
// Holds the same numbers as the drawn geometry, by slot. `ExpectedPixel` reads these, not the
// program's table, so a moved segment fails pixel by pixel.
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
TColor ExpectedPixel(const core::SegmentStates& states, int x, int y) {
    for (std::size_t slot = 0; slot < 8; ++slot) {
        const Rect& r = SegmentRects[slot];
        if (x < r.left || x >= r.right || y < r.top || y >= r.bottom)
            continue;
        // The outermost ring is black whatever the state, as the pen draws it. For slot a (26..80
        // by 12..28) that is x = 26 or 80, or y = 12 or 28.
        const bool outline = x == r.left || x == r.right - 1 || y == r.top || y == r.bottom - 1;
        return outline ? clBlack : states[slot] ? Lit : clWhite;
    }
    return clWhite;
}

// 129 by 193 leaves a margin past the decimal point's right edge at 125 and the bottom bars' edge
// at 189.
void ExpectShownDigit(const core::SegmentStates& states) {
    const wintest::Shown shown = Win32FormTest::Picture(Form1->Image1);
    ASSERT_EQ(shown.width, 129);
    ASSERT_EQ(shown.height, 193);
    // An `ASSERT_EQ` in this helper stops only the helper, at the first wrong pixel. The test
    // still fails, and the message names the coordinates.
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x)
            ASSERT_EQ(shown.Pixel(x, y), ExpectedPixel(states, x, y)) << "at " << x << "," << y;
}

// Sets each listed slot to 1 and leaves the rest 0, so a repeated slot stays lit rather than
// toggling. `Lighting({0, 3})` lights a and f.
core::SegmentStates Lighting(std::initializer_list<int> litSlots) {
    core::SegmentStates states{};
    for (int slot : litSlots)
        states[static_cast<std::size_t>(slot)] = 1;
    return states;
}

} // namespace

TEST_F(Win32FormTest, ActivationDrawsEverySegmentDark) {
    EXPECT_EQ(SegmentOnColor, RGB(0, 180, 0));
    // Empty states expect every segment outlined with a white inside.
    ExpectShownDigit({});
}

struct ClickRow {
    // Becomes the test's name suffix through the lambda below.
    const char* name;
    std::vector<POINT> clicks;
    core::SegmentStates expected;
};

class SegmentClicks : public Win32FormTest, public ::testing::WithParamInterface<ClickRow> {};

// Each click toggles the segment under it, and `ClickPoint` keeps the last one, so `clicks` must
// not be empty for `back()`.
TEST_P(SegmentClicks, ToggleTheSegmentUnderTheRelease) {
    for (POINT p : GetParam().clicks)
        ClickAt(Form1->Image1, p);
    EXPECT_EQ(SegmentState, GetParam().expected);
    EXPECT_EQ(ClickPoint, (TPoint{GetParam().clicks.back().x, GetParam().clicks.back().y}));
    ExpectShownDigit(GetParam().expected);
}

// The picture tests only strictly inside a segment. (26, 20) lies on a's left edge, 26 < 26 fails,
// so it hits nothing. (80, 28) passes 26 < 80 < 81 and 12 < 28 < 29, so it lands in a.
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
        ClickRow{"RightOutlineOfABelongsToIt", {{80, 20}}, Lighting({0})},
        ClickRow{"BottomRightCornerOfABelongsToIt", {{80, 28}}, Lighting({0})},
        ClickRow{
            "EverySegment",
            {{50, 20}, {50, 100}, {50, 180}, {12, 60}, {95, 60}, {12, 140}, {95, 140}, {116, 180}},
            Lighting({0, 1, 2, 3, 4, 5, 6, 7})}),
    [](const auto& info) { return std::string(info.param.name); });

// The brush keeps the fill of the last toggle: green after lighting a, white after darkening it.
TEST_F(Win32FormTest, BrushStaysAsTheClickLeftIt) {
    ClickAt(Form1->Image1, {50, 20});
    EXPECT_EQ(Form1->Image1->Canvas().Brush.Color, RGB(0, 180, 0));
    ClickAt(Form1->Image1, {50, 20});
    EXPECT_EQ(Form1->Image1->Canvas().Brush.Color, clWhite);
}

// The second press of a double click does not toggle again, so a ends lit.
TEST_F(Win32FormTest, DoubleClickTogglesOnce) {
    wintest::DoubleClick(Hwnd(Form1->Image1), {50, 20});
    EXPECT_EQ(SegmentState, Lighting({0}));
    ExpectShownDigit(Lighting({0}));
}

// Only the release point counts: the press on a changes nothing.
TEST_F(Win32FormTest, PressOnOneSegmentReleaseOnAnotherTogglesOnlyTheSecond) {
    wintest::PointAt(Hwnd(Form1->Image1), {50, 20});
    wintest::Press();
    wintest::PointAt(Hwnd(Form1->Image1), {12, 60});
    wintest::Release();
    EXPECT_EQ(SegmentState, Lighting({3}));
    ExpectShownDigit(Lighting({3}));
}

TEST_F(Win32FormTest, ClickTogglesWhereReleasedThoughThePointerHasMovedOn) {
    POINT pointerThen{50, 180}; // on d
    // The pointer position given to the helper is in screen coordinates, so d's point is converted
    // first.
    ClientToScreen(Hwnd(Form1->Image1), &pointerThen);
    wintest::ClickWhileBusy(Hwnd(Form1->Image1), {50, 20}, pointerThen); // released on a
    EXPECT_EQ(SegmentState, Lighting({0}));
    EXPECT_EQ(ClickPoint, (TPoint{50, 20}));
    ExpectShownDigit(Lighting({0}));
}

TEST_F(Win32FormTest, ReleaseOutsideThePictureIsNoClick) {
    wintest::PointAt(Hwnd(Form1->Image1), {50, 20});
    wintest::Press();
    // x = 200 lies past the picture's 129-pixel width.
    wintest::PointAt(Hwnd(Form1->Image1), {200, 20});
    wintest::Release();
    EXPECT_EQ(SegmentState, Lighting({}));
    ExpectShownDigit({});
}

TEST_F(Win32FormTest, ChangingPagesKeepsTheDigit) {
    ClickAt(Form1->Image1, {50, 20});
    ShowPage(1);
    // The fixture turns off the timer, so these explicit ticks are what run the refresh on the LCD
    // page and page 2 before returning.
    Tick();
    ShowPage(2);
    Tick();
    ShowPage(0);
    EXPECT_EQ(SegmentState, Lighting({0}));
    ExpectShownDigit(Lighting({0}));
}
