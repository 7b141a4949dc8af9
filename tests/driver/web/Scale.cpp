// The test driver in the browser at a scale of the screen: the page's
// device pixel ratio, which the controller sets (a zoom or a screen's
// density gives the same), and the canvases' own device pixels.

#include "driver/Driver.h"

#include "Input.h"
#include "Page.h"
#include "TestMain.h"

#include "platform/Form.h"
#include "platform/web/NativeWidget.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <utility>

namespace driver {

namespace {

int Id(const TControl* control) {
    const int id = platform::web::IdOf(control);
    EXPECT_TRUE(id != 0 && znkt_exists(id)) << "the control has no element in the page";
    return id;
}

struct TCorner {
    double left = 0, top = 0;
};

TCorner CornerOf(int id) {
    double box[4] = {};
    znkt_box(id, box);
    return {box[0], box[1]};
}

// The client area of the form that holds the control, on the page.
TCorner ClientCorner(const TControl* control) {
    const TControl* form = control;
    while (form->Parent())
        form = form->Parent();
    const int id = Id(form);
    return {static_cast<double>(znk_client_left(id)), static_cast<double>(znk_client_top(id))};
}

} // namespace

double RunScale() {
    return web::RunArguments().scale;
}

double ShownScale(const platform::TForm&) {
    return znk_device_ratio();
}

TBounds DevicePlace(const TControl* control) {
    const double ratio = znk_device_ratio();
    double box[4] = {};
    znkt_box(Id(control), box);
    const TCorner client = ClientCorner(control);
    // A form's place is its whole client area.
    const auto* form = dynamic_cast<const platform::TForm*>(control);
    const double left = form ? 0 : box[0] - client.left, top = form ? 0 : box[1] - client.top;
    const double width = form ? form->ClientWidth() : box[2],
                 height = form ? form->ClientHeight() : box[3];
    const auto device = [ratio](double css) { return static_cast<int>(std::lround(css * ratio)); };
    return {device(left), device(top), device(left + width) - device(left),
            device(top + height) - device(top)};
}

// A canvas holds the device pixels it shows; of any other element, what the browser shows.
platform::TBitmap DevicePicture(const TControl* control) {
    Settle();
    const int id = Id(control);
    int size[2] = {};
    if (znkt_canvas_size(id, size))
        return Picture(control);
    double box[4] = {};
    znkt_box(id, box);
    web::TShot shot = web::Screenshot(box[0], box[1], box[2], box[3], znk_device_ratio());
    return {shot.width, shot.height, std::move(shot.rgb)};
}

void ClickAtDevicePixel(const TControl* control, TPoint device) {
    const double ratio = znk_device_ratio();
    const TCorner corner = CornerOf(Id(control));
    const double x = corner.left + (device.X + 0.5) / ratio;
    const double y = corner.top + (device.Y + 0.5) / ratio;
    web::TInput().Move(x, y).Down("left", 1).Up("left", 1).Send();
}

// What the picture leaves shows the page through it: the form's colour.
platform::TColor MarginColour(const TControl*) {
    return platform::RGB(0xF0, 0xF0, 0xF0);
}

std::vector<TFit> ShownFits(const platform::TForm&) {
    ADD_FAILURE() << "the web driver does not measure the captions' fit yet";
    return {};
}

// The page's viewport: what the browser's tab gives the page.
TBounds WorkArea(const platform::TForm&) {
    int size[2] = {};
    znkt_viewport(size);
    return {0, 0, size[0], size[1]};
}

} // namespace driver
