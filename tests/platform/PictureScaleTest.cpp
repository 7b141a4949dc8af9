// A picture on a denser screen: each picture pixel a square of as many device
// pixels to a side as the scale holds whole, the picture centred in the
// control's scaled place, and every device pixel read back as the picture
// pixel drawn there.

#include "platform/PictureScale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

struct Probe {
    TPoint device;
    TPoint pixel;
};

struct ScaleRow {
    const char* name;
    double scale;
    int deviceWidth, deviceHeight; // the place of a 10 by 6 picture, on the device
    int factor;
    TPoint origin;
    std::vector<Probe> probes;
};

class PictureScale : public ::testing::TestWithParam<ScaleRow> {};

} // namespace

TEST_P(PictureScale, ShowsEachPixelAsASquareOfWholeDevicePixels) {
    const ScaleRow& row = GetParam();
    const TPictureScale shown(row.scale, 10, 6, row.deviceWidth, row.deviceHeight);
    EXPECT_EQ(shown.Factor(), row.factor);
    EXPECT_EQ(shown.Origin(), row.origin);
    for (const Probe& probe : row.probes)
        EXPECT_EQ(shown.PixelAt(probe.device), probe.pixel)
            << "device pixel " << probe.device.X << ", " << probe.device.Y;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Scales, PictureScale,
    ::testing::Values(
        ScaleRow{"Dpi96", 1.0, 10, 6, 1, {0, 0}, {{{0, 0}, {0, 0}}, {{9, 5}, {9, 5}}, {{10, 6}, {10, 6}}}},
        // 120 dpi: the place is 13 by 8, the picture one to one in its middle.
        ScaleRow{"Dpi120", 1.25, 13, 8, 1, {1, 1},
                 {{{0, 0}, {-1, -1}}, {{1, 1}, {0, 0}}, {{10, 6}, {9, 5}}, {{11, 7}, {10, 6}}}},
        ScaleRow{"Dpi144", 1.5, 15, 9, 1, {2, 1}, {{{1, 0}, {-1, -1}}, {{2, 1}, {0, 0}}, {{11, 6}, {9, 5}}}},
        ScaleRow{"Dpi192", 2.0, 20, 12, 2, {0, 0},
                 {{{0, 0}, {0, 0}}, {{1, 1}, {0, 0}}, {{2, 0}, {1, 0}}, {{19, 11}, {9, 5}}}},
        // 240 dpi: squares of 2, centred in 25 by 15.
        ScaleRow{"Dpi240", 2.5, 25, 15, 2, {2, 1},
                 {{{1, 0}, {-1, -1}}, {{2, 1}, {0, 0}}, {{3, 2}, {0, 0}}, {{4, 3}, {1, 1}}, {{21, 10}, {9, 4}}, {{22, 13}, {10, 6}}}},
        // A scale worked out from device pixels may fall a hair short of 2.
        ScaleRow{"JustShortOfTwo", 1.9999999, 20, 12, 2, {0, 0}, {{{3, 3}, {1, 1}}}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on
