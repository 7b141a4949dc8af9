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
    EXPECT_TRUE(id != 0 && znk_exists(id)) << "the control has no element";
    return id;
}

} // namespace

double RunScale() {
    return web::RunArguments().scale;
}

double ShownScale(const platform::TForm&) {
    return znk_device_ratio();
}

// Each edge at the device pixel the browser snaps it to, from the corner of
// the form's client area; a form's place is its whole client area.
TBounds DevicePlace(const TControl* control) {
    const TControl* form = control;
    while (form->Parent())
        form = form->Parent();
    int client[4] = {}, edges[4] = {};
    znkt_device_edges(Id(form), 1, client);
    znkt_device_edges(Id(control), control == form ? 1 : 0, edges);
    return {edges[0] - client[0], edges[1] - client[1], edges[2] - edges[0], edges[3] - edges[1]};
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
    int edges[4] = {};
    znkt_device_edges(Id(control), 0, edges);
    double scroll[2] = {};
    znkt_scroll_position(scroll);
    const double x = (edges[0] + device.X + 0.5) / ratio - scroll[0];
    const double y = (edges[1] + device.Y + 0.5) / ratio - scroll[1];
    web::TInput().Move(x, y).Down("left", 1).Up("left", 1).Send();
}

// What the picture leaves shows the page through it: the form's colour.
platform::TColor MarginColour(const TControl*) {
    return platform::RGB(0xF0, 0xF0, 0xF0);
}

std::vector<TFit> ShownFits(const platform::TForm& form) {
    std::vector<TFit> fits;
    const std::string lines = web::Taken(znkt_fits(Id(&form)));
    std::size_t from = 0;
    while (from < lines.size()) {
        std::size_t end = lines.find('\n', from);
        if (end == std::string::npos)
            end = lines.size();
        const std::string line = lines.substr(from, end - from);
        const std::size_t room = line.rfind('\t');
        const std::size_t needed = line.rfind('\t', room - 1);
        fits.push_back({line.substr(0, needed), std::atoi(line.c_str() + needed + 1),
                        std::atoi(line.c_str() + room + 1)});
        from = end + 1;
    }
    return fits;
}

// The page's viewport: what the browser's tab gives the page.
TBounds WorkArea(const platform::TForm&) {
    int size[2] = {};
    znkt_viewport(size);
    return {0, 0, size[0], size[1]};
}

} // namespace driver
