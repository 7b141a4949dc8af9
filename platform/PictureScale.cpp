#include "platform/PictureScale.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Rounded down, also below zero: the margin before the picture is outside it.
int FloorDiv(int value, int divisor) {
    const int quotient = value / divisor;
    return quotient * divisor > value ? quotient - 1 : quotient;
}

} // namespace

TPictureScale::TPictureScale(double scale, int pictureWidth, int pictureHeight, int deviceWidth,
                             int deviceHeight)
    // A scale such as 1.9999999 from a division of device pixels counts as 2.
    : factor_(std::max(1, static_cast<int>(std::floor(scale + 1e-6)))),
      origin_{std::max(0, (deviceWidth - pictureWidth * factor_) / 2),
              std::max(0, (deviceHeight - pictureHeight * factor_) / 2)} {}

TPoint TPictureScale::PixelAt(TPoint device) const {
    return {FloorDiv(device.X - origin_.X, factor_), FloorDiv(device.Y - origin_.Y, factor_)};
}

} // namespace platform
