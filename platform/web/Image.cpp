#include "platform/Image.h"

#include "platform/MessagePos.h"
#include "platform/PictureScale.h"
#include "platform/web/NativeWidget.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace platform {

namespace {

// The control's place in device pixels at the page's ratio now, as the
// browser snaps its edges to them: at a ratio such as 1.5 a control's size
// in device pixels depends on where it lies, not on its own size alone.
struct TDevicePlace {
    double ratio;
    int width, height;
    double cssLeft, cssTop; // in the page
    int deviceLeft, deviceTop;
};

TDevicePlace DevicePlace(const TControl& control) {
    double box[6] = {};
    znk_device_box(web::IdOf(control), control.Width(), control.Height(), box);
    return {znk_device_ratio(),
            static_cast<int>(box[4]),
            static_cast<int>(box[5]),
            box[0],
            box[1],
            static_cast<int>(box[2]),
            static_cast<int>(box[3])};
}

TPictureScale ScaleOf(const TControl& control, const TDevicePlace& place) {
    return TPictureScale(place.ratio, control.Width(), control.Height(), place.width, place.height);
}

} // namespace

// A canvas of as many device pixels as the control covers, so the page
// shows each of them as drawn; a press and the release over it are a click.
class TImage::View {
public:
    static bool Handle(TImage& owner, bool& pressed, const web::TEvent& event) {
        switch (event.type) {
        case web::TEventType::Press:
            pressed = true;
            return false;
        case web::TEventType::DoublePress:
            pressed = false;
            return false;
        case web::TEventType::Release:
            break;
        default:
            return false;
        }
        if (!pressed)
            return false;
        pressed = false;
        const TDevicePlace place = DevicePlace(owner);
        // The point comes in 1/64 of a CSS pixel; the device pixel under it
        // finds the picture pixel drawn there.
        const TPoint device{
            static_cast<int>(std::floor((place.cssLeft + event.a / 64.0) * place.ratio)) -
                place.deviceLeft,
            static_cast<int>(std::floor((place.cssTop + event.b / 64.0) * place.ratio)) -
                place.deviceTop};
        const TPoint pixel = ScaleOf(owner, place).PixelAt(device);
        const bool inside = device.X >= 0 && device.Y >= 0 && device.X < place.width &&
                            device.Y < place.height && pixel.X >= 0 && pixel.Y >= 0 &&
                            pixel.X < owner.Width() && pixel.Y < owner.Height();
        if (!inside || !znk_shown(web::IdOf(owner)))
            return false;
        const TMessagePosScope message({znk_client_left(web::IdOf(owner)) + pixel.X,
                                        znk_client_top(web::IdOf(owner)) + pixel.Y});
        Dispatch(owner.OnClick, &owner);
        return false;
    }

    // The margin the centring leaves is transparent: the page shows through,
    // as it does where the picture ends short of the control.
    static void Paint(TImage& image) {
        if (!image.picture_ || !image.WidgetAlive())
            return;
        const TDevicePlace place = DevicePlace(image);
        const TPictureScale scale = ScaleOf(image, place);
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(place.width) *
                                       static_cast<std::size_t>(place.height) * 4);
        for (int y = 0; y < place.height; ++y)
            for (int x = 0; x < place.width; ++x) {
                const TPoint pixel = scale.PixelAt({x, y});
                if (!image.picture_->Contains(pixel.X, pixel.Y) || pixel.X >= image.Width() ||
                    pixel.Y >= image.Height())
                    continue;
                const TColor color = image.picture_->Pixel(pixel.X, pixel.Y);
                std::uint8_t* to =
                    &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(place.width) +
                           static_cast<std::size_t>(x)) *
                          4];
                to[0] = static_cast<std::uint8_t>(color >> 16);
                to[1] = static_cast<std::uint8_t>(color >> 8);
                to[2] = static_cast<std::uint8_t>(color);
                to[3] = 255;
            }
        znk_size_canvas(web::IdOf(image), place.width, place.height);
        znk_put_pixels(web::IdOf(image), rgba.data(), place.width, place.height);
    }
};

namespace {

// Pictures drawn on since they were last shown. A drawing calls for a repaint
// at every step (each rectangle of the display's cells); the page shows them
// all at once when the handler has handed back control, as a toolkit paints
// what was drawn when its loop comes round to it.
std::vector<TImage*>& Unpainted() {
    static std::vector<TImage*> images;
    return images;
}

// Every picture, to be drawn anew at another device pixel ratio.
std::vector<TImage*>& LiveImages() {
    static std::vector<TImage*> images;
    return images;
}

} // namespace

TImage::TImage(TComponent* owner) : TControl(owner, web::Create("image")) {
    static const bool watching = (znk_watch_ratio([] {
                                      for (TImage* image : LiveImages())
                                          image->Repaint();
                                  }),
                                  true);
    (void)watching;
    LiveImages().push_back(this);
    // Drawn anew once laid out at another size in device pixels: a picture
    // drawn while its page was hidden had only its designed size to go by.
    znk_watch_size(
        web::IdOf(*this), [](void* image) { static_cast<TImage*>(image)->Repaint(); }, this);
    web::Listen(*Widget(), "mouse", [this, pressed = false](const web::TEvent& event) mutable {
        return View::Handle(*this, pressed, event);
    });
}

TImage::~TImage() {
    std::erase(Unpainted(), this);
    std::erase(LiveImages(), this);
}

void TImage::Repaint() {
    if (std::find(Unpainted().begin(), Unpainted().end(), this) != Unpainted().end())
        return;
    if (Unpainted().empty())
        emscripten_async_call(
            [](void*) {
                for (TImage* image : std::exchange(Unpainted(), {}))
                    View::Paint(*image);
            },
            nullptr, 0);
    Unpainted().push_back(this);
}

} // namespace platform
