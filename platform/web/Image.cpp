#include "platform/Image.h"

#include "platform/MessagePos.h"
#include "platform/PictureScale.h"
#include "platform/web/NativeWidget.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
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

// The device pixels each picture was last painted at. A picture is drawn
// anew whenever it changes, so a layout that leaves its size as painted
// (its first one among them) needs no painting.
std::unordered_map<const TImage*, std::pair<int, int>>& PaintedSizes() {
    static std::unordered_map<const TImage*, std::pair<int, int>> sizes;
    return sizes;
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
        const TBitmap& picture = *image.picture_;
        // The scale maps columns and rows each on their own: each device
        // column is looked up once, not at every pixel.
        const int shownWidth = std::min(picture.Width, image.Width());
        const int shownHeight = std::min(picture.Height, image.Height());
        std::vector<int> columns(static_cast<std::size_t>(place.width));
        for (int x = 0; x < place.width; ++x)
            columns[static_cast<std::size_t>(x)] = scale.PixelAt({x, 0}).X;
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(place.width) *
                                       static_cast<std::size_t>(place.height) * 4);
        std::uint8_t* to = rgba.data();
        for (int y = 0; y < place.height; ++y) {
            const int row = scale.PixelAt({0, y}).Y;
            if (row < 0 || row >= shownHeight) {
                to += static_cast<std::size_t>(place.width) * 4;
                continue;
            }
            const std::uint8_t* from =
                picture.Rgb.data() +
                static_cast<std::size_t>(row) * static_cast<std::size_t>(picture.Width) * 3;
            for (const int column : columns) {
                if (column >= 0 && column < shownWidth) {
                    const std::uint8_t* pixel = from + static_cast<std::size_t>(column) * 3;
                    to[0] = pixel[0];
                    to[1] = pixel[1];
                    to[2] = pixel[2];
                    to[3] = 255;
                }
                to += 4;
            }
        }
        znk_size_canvas(web::IdOf(image), place.width, place.height);
        znk_put_pixels(web::IdOf(image), rgba.data(), place.width, place.height);
        PaintedSizes()[&image] = {place.width, place.height};
    }

    static void Resized(TImage& image) {
        const TDevicePlace place = DevicePlace(image);
        const auto painted = PaintedSizes().find(&image);
        if (painted == PaintedSizes().end() ||
            painted->second != std::pair{place.width, place.height})
            image.Repaint();
    }
};

namespace {

// Pictures drawn on since they were last shown. A drawing calls for a repaint
// at every step (each rectangle of the display's cells); the page shows them
// all at once when the handler has handed back control, as a toolkit paints
// what was drawn when its loop comes round to it, and before the browser
// draws its next frame, which shows them with the rest of what the handler did.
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
        web::IdOf(*this), [](void* image) { View::Resized(*static_cast<TImage*>(image)); }, this);
    web::Listen(*Widget(), "mouse", [this, pressed = false](const web::TEvent& event) mutable {
        return View::Handle(*this, pressed, event);
    });
}

TImage::~TImage() {
    std::erase(Unpainted(), this);
    std::erase(LiveImages(), this);
    PaintedSizes().erase(this);
}

void TImage::Repaint() {
    if (std::find(Unpainted().begin(), Unpainted().end(), this) != Unpainted().end())
        return;
    if (Unpainted().empty())
        znk_soon(
            [](void*) {
                for (TImage* image : std::exchange(Unpainted(), {}))
                    View::Paint(*image);
            },
            nullptr);
    Unpainted().push_back(this);
}

} // namespace platform
