// Characters on a seven-segment digit, each drawn here as the digit shows it.

#include "core/SegmentFont.h"

#include <gtest/gtest.h>

#include <string>

using core::SegmentStates;

namespace {

// A digit drawn in three lines of three characters, the segments where
// they sit:   " a "
//             "fgb"    (g and a and d as '_', the sides as '|')
//             "edc"
SegmentStates Drawn(const char* top, const char* middle, const char* bottom) {
    // Slots: a, g, d, f, b, e, c, dp.
    return SegmentStates{top[1] == '_',    middle[1] == '_', bottom[1] == '_', middle[0] == '|',
                         middle[2] == '|', bottom[0] == '|', bottom[2] == '|', 0};
}

// One character and the three-character lines of its drawing, as Drawn reads them. A drawing never
// shows the decimal point, so every row expects dp to be dark.
struct ShapeRow {
    char32_t character;
    const char* top;
    const char* middle;
    const char* bottom;
};

// clang-format off
const ShapeRow Shapes[] = {
    {U'0', " _ ", "| |", "|_|"}, {U'1', "   ", "  |", "  |"}, {U'2', " _ ", " _|", "|_ "},
    {U'3', " _ ", " _|", " _|"}, {U'4', "   ", "|_|", "  |"}, {U'5', " _ ", "|_ ", " _|"},
    {U'6', " _ ", "|_ ", "|_|"}, {U'7', " _ ", "  |", "  |"}, {U'8', " _ ", "|_|", "|_|"},
    {U'9', " _ ", "|_|", " _|"},
    {U'A', " _ ", "|_|", "| |"}, {U'b', "   ", "|_ ", "|_|"}, {U'C', " _ ", "|  ", "|_ "},
    {U'c', "   ", " _ ", "|_ "}, {U'd', "   ", " _|", "|_|"}, {U'E', " _ ", "|_ ", "|_ "},
    {U'F', " _ ", "|_ ", "|  "}, {U'G', " _ ", "|  ", "|_|"}, {U'H', "   ", "|_|", "| |"},
    {U'h', "   ", "|_ ", "| |"}, {U'I', "   ", "|  ", "|  "}, {U'i', "   ", "   ", "|  "},
    {U'J', "   ", "  |", "|_|"}, {U'L', "   ", "|  ", "|_ "}, {U'n', "   ", " _ ", "| |"},
    {U'o', "   ", " _ ", "|_|"}, {U'P', " _ ", "|_|", "|  "}, {U'q', " _ ", "|_|", "  |"},
    {U'r', "   ", " _ ", "|  "}, {U'S', " _ ", "|_ ", " _|"}, {U't', "   ", "|_ ", "|_ "},
    {U'U', "   ", "| |", "|_|"}, {U'u', "   ", "   ", "|_|"}, {U'y', "   ", "|_|", " _|"},
    {U'-', "   ", " _ ", "   "}, {U'_', "   ", "   ", " _ "}, {U'=', "   ", " _ ", " _ "},
    {U' ', "   ", "   ", "   "}, {U'°', " _ ", "|_|", "   "},
};
// clang-format on

std::string Name(char32_t c) {
    // The code point is written in decimal, not hex: 'A' traces as "U+65".
    return "U+" + std::to_string(static_cast<unsigned>(c));
}

} // namespace

TEST(SegmentFont, EachCharacterLightsTheSegmentsOfItsDrawing) {
    for (const ShapeRow& row : Shapes) {
        SCOPED_TRACE(Name(row.character));
        // SegmentsOf returns an optional, and it equals the drawn states only when it holds
        // exactly those states; a character with no shape fails here.
        EXPECT_EQ(core::SegmentsOf(row.character), Drawn(row.top, row.middle, row.bottom));
    }
}

// Each pair maps a letter that has no shape of its own in one case to the shape of the other case,
// for example 'Y' to the drawing of 'y'.
TEST(SegmentFont, ALetterWithAShapeInOneCaseOnlyTakesItInTheOther) {
    for (const auto& [asked, shownAs] : {std::pair{U'Y', U'y'},
                                         {U'B', U'b'},
                                         {U'D', U'd'},
                                         {U'a', U'A'},
                                         {U'N', U'n'},
                                         {U'R', U'r'},
                                         {U's', U'S'},
                                         {U'T', U't'},
                                         {U'l', U'L'},
                                         {U'j', U'J'}}) {
        SCOPED_TRACE(Name(asked));
        // Guards against a vacuous pass: if neither letter had a shape, two empty optionals would
        // compare equal.
        ASSERT_TRUE(core::SegmentsOf(shownAs));
        EXPECT_EQ(core::SegmentsOf(asked), core::SegmentsOf(shownAs));
    }
}

// '.' and ',' alone have no shape here; only SegmentsForText turns them into a decimal point.
TEST(SegmentFont, CharactersNoDigitCanShowHaveNoShape) {
    for (const char32_t c : {U'K', U'k', U'M', U'm', U'V', U'v', U'W', U'w', U'X', U'x', U'Z', U'z',
                             U'!', U'?', U'Я', U'.', U','})
        EXPECT_FALSE(core::SegmentsOf(c)) << Name(c);
}

// A point sets dp on the digit before it. If there is no digit before it, or that digit already
// has its point, the point takes a digit of its own. For example, ".5" gives a dp-only digit and
// then 5, and "1..4" gives 1 with its point, then a dp-only digit, then 4.
TEST(SegmentFont, TextIsADigitACharacterWithPointsOnTheDigitBefore) {
    const SegmentStates dpOnly{0, 0, 0, 0, 0, 0, 0, 1};
    auto withDp = [](SegmentStates states) {
        // Slot 7 is dp.
        states[7] = 1;
        return states;
    };
    const auto E = *core::SegmentsOf(U'E'), r = *core::SegmentsOf(U'r');
    const auto three = *core::SegmentsOf(U'3'), one = *core::SegmentsOf(U'1'),
               four = *core::SegmentsOf(U'4'), five = *core::SegmentsOf(U'5');
    struct Row {
        std::u32string text;
        std::vector<SegmentStates> digits;
    } const rows[] = {
        {U"Err", {E, r, r}},
        {U"3.14", {withDp(three), one, four}},
        {U"1,5", {withDp(one), five}},
        {U".5", {dpOnly, five}},
        {U"1..4", {withDp(one), dpOnly, four}},
        {U"5.", {withDp(five)}},
        {U"", {}},
    };
    for (const Row& row : rows) {
        const core::TSegmentText text = core::SegmentsForText(row.text);
        // A u32string cannot be streamed, so the failure message carries the text's length to tell
        // the rows apart.
        EXPECT_EQ(text.digits, row.digits) << row.text.size();
        // In every row each character was shown, so nothing is left unshown.
        EXPECT_FALSE(text.unshown);
    }
}

TEST(SegmentFont, TextStopsAtTheFirstCharacterNoDigitShows) {
    // 'O' is shown with o's shape. 'K' has no shape, so conversion stops there and the point after
    // it never reaches a digit.
    const core::TSegmentText text = core::SegmentsForText(U"OK.");
    EXPECT_EQ(text.unshown, 1u);
    EXPECT_EQ(text.digits, std::vector<SegmentStates>{*core::SegmentsOf(U'o')});
}
