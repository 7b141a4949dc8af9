#pragma once
// What the windows are expected to show at each scale of the screen the
// tests run at (driver::Backend().scales, one process each): every length
// is the 96-dpi design's times the scale, to the nearest pixel (halves away
// from zero), and the pictures' factor is the whole part of the scale.

#include "driver/Driver.h"

#include <gtest/gtest.h>

#include <cmath>

namespace atscale {

struct TScaleRow {
    double scale;
    int factor; // device pixels to a side of a picture pixel
    // The main window's client area, and its digit's place, in device pixels.
    int clientWidth, clientHeight;
    int digitWidth, digitHeight;
};

inline constexpr TScaleRow Rows[] = {
    {1, 1, 425, 225, 129, 193},    {1.25, 1, 531, 281, 161, 241}, {1.5, 1, 638, 338, 194, 290},
    {1.75, 1, 744, 394, 226, 338}, {2, 2, 850, 450, 258, 386},
};

inline const TScaleRow& RowAt(double scale) {
    for (const TScaleRow& row : Rows)
        if (std::abs(row.scale - scale) < 1e-9)
            return row;
    ADD_FAILURE() << "no expectations for a scale of " << scale;
    return Rows[0];
}

// The row of the scale this run was started for.
inline const TScaleRow& Expected() {
    return RowAt(driver::RunScale());
}

inline int Factor() {
    return Expected().factor;
}

// A designed length on the device: the nearest pixel, as the toolkits place edges.
inline int ToDevice(int designed) {
    return static_cast<int>(std::lround(designed * driver::RunScale()));
}

// A point or size for the driver, from designed pixels.
inline int ToDriver(int designed) {
    return driver::Backend().pointsAreDevicePixels ? ToDevice(designed) : designed;
}

} // namespace atscale
