// Where a window opens: at its designed place when it fits on the screen's
// free area, otherwise moved just enough to lie on it.

#include "platform/ScreenPlace.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;

namespace {

struct PlaceRow {
    const char* name;
    TScreenRect area;
    TPoint placed; // for a window 425 by 225 asked at 275, 166
};

class ScreenPlace : public ::testing::TestWithParam<PlaceRow> {};

} // namespace

TEST_P(ScreenPlace, MovesTheWindowJustEnoughToLieOnTheArea) {
    const PlaceRow& row = GetParam();
    EXPECT_EQ(PlaceOnArea({275, 166}, 425, 225, row.area), row.placed);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Window, ScreenPlace,
    ::testing::Values(
        PlaceRow{"FitsAndStays",                      {0, 0, 1280, 1024},    {275, 166}},
        PlaceRow{"JustFitsAndStays",                  {0, 0, 700, 391},      {275, 166}},
        // 1280 by 1024 at a scale of 2.
        PlaceRow{"TooFarRightMovesLeft",              {0, 0, 640, 512},      {215, 166}},
        PlaceRow{"TooLowMovesUp",                     {0, 0, 1024, 300},     {275, 75}},
        PlaceRow{"BothWays",                          {0, 0, 600, 350},      {175, 125}},
        // A task bar on top or on the left, or a second screen to the right.
        PlaceRow{"AboveTheAreaMovesDown",             {0, 200, 1280, 824},   {275, 200}},
        PlaceRow{"LeftOfTheAreaMovesRight",           {300, 0, 980, 1024},   {300, 166}},
        PlaceRow{"OnAScreenFarRight",                 {1280, 0, 1920, 1080}, {1280, 166}},
        // Too big for the area: the caption's corner stays on it.
        PlaceRow{"WiderThanTheAreaKeepsItsLeftEdgeOn", {0, 0, 400, 768},     {0, 166}},
        PlaceRow{"TallerThanTheAreaKeepsItsTopOn",    {0, 0, 1024, 200},     {275, 0}},
        PlaceRow{"BiggerAreaOffsetKeepsTheCornerOn",  {50, 40, 300, 100},    {50, 40}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on
