#include "platform/Image.h"

#include "platform/MessagePos.h"
#include "platform/PictureScale.h"
#include "platform/win32/Dpi.h"
#include "platform/win32/NativeWidget.h"

#include <windowsx.h>

#include <algorithm>

namespace platform {

namespace {

struct ImageWindow : TNativeWidget {
    explicit ImageWindow(const TImage& image) : image(image) {}

    // How the picture lies on the window's client area at the density now:
    // centred in its scaled place, the client area where it fills the
    // control as designed (a smaller one keeps to the top-left corner).
    TPictureScale Shown() const {
        RECT client{};
        GetClientRect(hwnd, &client);
        const TBitmap* picture = image.Picture();
        const int width = picture ? picture->Width : image.Width();
        const int height = picture ? picture->Height : image.Height();
        const auto place = [](int picture, int designed, int device) {
            return picture >= designed ? device : std::min(device, win32::ToDevice(picture));
        };
        return TPictureScale(win32::LayoutScale(), width, height,
                             place(width, image.Width(), client.right),
                             place(height, image.Height(), client.bottom));
    }

    // A point over the picture names the picture pixel drawn there.
    TPoint DesignedPoint(POINT device) const override {
        return Shown().PixelAt({device.x, device.y});
    }

    const TImage& image;
    bool pressed = false;
    // The picture as a device-independent bitmap: blue, green, red; each row
    // padded to whole 4-byte words; rebuilt only after the picture changed.
    std::vector<std::uint8_t> bits;
    bool bitsStale = true;
};

void UpdateBits(ImageWindow& window, const TBitmap& picture) {
    const std::size_t width = static_cast<std::size_t>(picture.Width);
    const std::size_t stride = (width * 3 + 3) & ~std::size_t{3};
    window.bits.assign(stride * static_cast<std::size_t>(picture.Height), 0);
    for (std::size_t y = 0; y < static_cast<std::size_t>(picture.Height); ++y)
        for (std::size_t x = 0; x < width; ++x) {
            const std::uint8_t* rgb = &picture.Rgb[(y * width + x) * 3];
            std::uint8_t* bgr = &window.bits[y * stride + x * 3];
            bgr[0] = rgb[2];
            bgr[1] = rgb[1];
            bgr[2] = rgb[0];
        }
    window.bitsStale = false;
}

// Each picture pixel a square of whole device pixels, the picture in the
// middle of the control and the margin around it in the window's colour.
void Paint(ImageWindow& window, const TBitmap* picture, HDC dc) {
    if (!picture || picture->Width == 0 || picture->Height == 0)
        return;
    if (window.bitsStale)
        UpdateBits(window, *picture);
    const TPictureScale shown = window.Shown();
    const int left = shown.Origin().X, top = shown.Origin().Y;
    const int width = picture->Width * shown.Factor(), height = picture->Height * shown.Factor();
    RECT client{};
    GetClientRect(window.hwnd, &client);
    if (left > 0 || top > 0 || width < client.right || height < client.bottom) {
        const int saved = SaveDC(dc);
        ExcludeClipRect(dc, left, top, left + width, top + height);
        FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
        RestoreDC(dc, saved);
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = picture->Width;
    info.bmiHeader.biHeight = -picture->Height; // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    if (shown.Factor() == 1) {
        SetDIBitsToDevice(
            dc, left, top, static_cast<DWORD>(picture->Width), static_cast<DWORD>(picture->Height),
            0, 0, 0, static_cast<UINT>(picture->Height), window.bits.data(), &info, DIB_RGB_COLORS);
        return;
    }
    // A whole factor: every device pixel a copy of one picture pixel, none blended.
    const int mode = SetStretchBltMode(dc, COLORONCOLOR);
    StretchDIBits(dc, left, top, width, height, 0, 0, picture->Width, picture->Height,
                  window.bits.data(), &info, DIB_RGB_COLORS, SRCCOPY);
    SetStretchBltMode(dc, mode);
}

} // namespace

TImage::TImage(TComponent* owner)
    : TControl(owner, win32::Create(std::make_unique<ImageWindow>(*this), win32::ImageClass,
                                    WS_CHILD | WS_VISIBLE)) {
    auto* window = win32::As<ImageWindow>(*this);
    window->OnMessage = [this, window](HWND hwnd, UINT message, WPARAM wParam,
                                       LPARAM lParam) -> std::optional<LRESULT> {
        switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(hwnd, &paint);
            Paint(*window, Picture(), dc);
            EndPaint(hwnd, &paint);
            return 0;
        }
        case WM_PRINTCLIENT:
            Paint(*window, Picture(), reinterpret_cast<HDC>(wParam));
            return 0;
        case WM_LBUTTONDOWN:
            window->pressed = true;
            SetCapture(hwnd); // the release comes here wherever it is
            return 0;
        case WM_LBUTTONDBLCLK:
            // The second press of a double-click: no press, so its release is no click.
            window->pressed = false;
            return 0;
        case WM_LBUTTONUP: {
            // Over the control as designed: the margin that a whole factor
            // leaves around it is no part of it. The capture brings the
            // release here when the page turned away meanwhile too, the
            // pointer then over what the other page shows there.
            const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            const TPoint designed = window->DesignedPoint(at);
            const bool click = window->pressed && IsWindowVisible(hwnd) && designed.X >= 0 &&
                               designed.Y >= 0 && designed.X < Width() && designed.Y < Height();
            window->pressed = false;
            if (GetCapture() == hwnd)
                ReleaseCapture();
            if (!click)
                return 0;
            // The handler may run well after the release, the pointer gone elsewhere.
            POINT released = at;
            ClientToScreen(hwnd, &released);
            const TMessagePosScope messagePos({released.x, released.y});
            Dispatch(OnClick, this);
            return 0;
        }
        case WM_CAPTURECHANGED:
        case WM_CANCELMODE:
            window->pressed = false;
            return std::nullopt;
        default:
            return std::nullopt;
        }
    };
}

TImage::~TImage() = default;

void TImage::Repaint() {
    auto* window = win32::As<ImageWindow>(*this);
    window->bitsStale = true;
    if (window->hwnd)
        InvalidateRect(window->hwnd, nullptr, FALSE);
}

} // namespace platform
