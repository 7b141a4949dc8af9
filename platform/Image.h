#pragma once
// A picture shown unscaled at the control's top-left corner, with a canvas to
// draw on it, and a click event.
//
// A click is a left-button press over the control followed by the release over
// it while it is shown: not over another page turned to meanwhile. The second
// press of a double-click is no click, so a double-click gives one click, not
// two. While OnClick runs, GetMessagePos gives the point of release.

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Control.h"

#include <memory>
#include <vector>

namespace platform {

class TImage : public TControl {
public:
    explicit TImage(TComponent* owner);
    ~TImage() override;
    std::string_view ClassName() const override { return "TImage"; }

    // The first use creates a white bitmap of the control's size, unless a
    // picture was loaded.
    TCanvas& Canvas();
    bool HasPicture() const { return picture_ != nullptr; }
    // What the control shows; nullptr until it has a picture.
    const TBitmap* Picture() const { return picture_.get(); }
    // rgb: 3 bytes a pixel (red, green, blue), row by row, no padding.
    void LoadPicture(int width, int height, const std::vector<std::uint8_t>& rgb);

    TNotifyEvent OnClick;

protected:
    void ShowText(const String&) override {}

private:
    class View;
    // The backend's part: the widget shows the picture again.
    void Repaint();

    std::unique_ptr<TBitmap> picture_;
    std::unique_ptr<TCanvas> canvas_;
};

} // namespace platform
