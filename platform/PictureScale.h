#pragma once
// How a picture drawn for 96 dpi is shown on a denser screen, the same rule on
// every backend: each picture pixel becomes a square of device pixels, as many
// to a side as the scale holds whole (1 up to a scale of 2, 2 from 2 to 3...),
// so the picture stays sharp and every outline stays one line of squares. The
// picture is centred in the control's scaled place where the whole factor
// leaves room. The drawing and the clicks both go through here, so a click
// acts on the very pixel drawn under it.

#include "platform/Types.h"

namespace platform {

class TPictureScale {
public:
    // scale: device pixels to a designed pixel (dpi / 96, or the screen's
    // device pixel ratio); the control's place on the device, in device pixels.
    TPictureScale(double scale, int pictureWidth, int pictureHeight, int deviceWidth,
                  int deviceHeight);

    // Device pixels to a side of a picture pixel.
    int Factor() const { return factor_; }
    // The picture's first device pixel, counted from the control's.
    TPoint Origin() const { return origin_; }
    // The picture pixel shown at a device pixel of the control; outside the
    // picture (in the margin the centring leaves) it lies outside the picture's bounds.
    TPoint PixelAt(TPoint device) const;

private:
    int factor_;
    TPoint origin_;
};

} // namespace platform
