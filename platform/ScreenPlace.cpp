#include "platform/ScreenPlace.h"

#include <algorithm>

namespace platform {

namespace {

// One axis: the start of a span of `length` asked at `wanted`, on the span
// of `areaLength` from `areaStart`.
int PlaceOnSpan(int wanted, int length, int areaStart, int areaLength) {
    const int last =
        areaStart + areaLength - length; // the start that ends the span on the area's end
    return std::max(areaStart, std::min(wanted, last));
}

} // namespace

TPoint PlaceOnArea(TPoint wanted, int width, int height, const TScreenRect& area) {
    return {PlaceOnSpan(wanted.X, width, area.Left, area.Width),
            PlaceOnSpan(wanted.Y, height, area.Top, area.Height)};
}

} // namespace platform
