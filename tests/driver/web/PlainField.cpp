// The toolkit's plain field in the browser: an <input> or <textarea> of the
// page's own beside the program's field, given its input as the driver gives
// the program's fields theirs.

#include "driver/Driver.h"

#include "Input.h"
#include "Page.h"

#include "platform/web/NativeWidget.h"

#include <gtest/gtest.h>

namespace driver {

struct TPlainField::TNative {
    int id = 0;
};

TPlainField::TPlainField(const TControl* like, TBounds place, int maxLength)
    : native_(std::make_unique<TNative>()) {
    native_->id = znkt_plain_field(platform::web::IdOf(like), place.left, place.top, place.width,
                                   place.height, maxLength);
    if (!native_->id)
        ADD_FAILURE() << "no field to stand beside";
}

TPlainField::~TPlainField() {
    if (native_->id)
        znk_destroy(native_->id, 1);
}

void TPlainField::Click(TPoint p) {
    double box[4] = {};
    znkt_client_box(native_->id, box);
    web::TInput().Move(box[0] + p.X + 0.5, box[1] + p.Y + 0.5).Down("left", 1).Up("left", 1).Send();
}

std::string TPlainField::Text() const {
    return web::Taken(znkt_text(native_->id));
}

platform::TBitmap TPlainField::Picture() const {
    Settle();
    double box[4] = {};
    znkt_client_box(native_->id, box);
    web::TShot shot = web::Screenshot(box[0], box[1], box[2], box[3], 1);
    return {shot.width, shot.height, std::move(shot.rgb)};
}

} // namespace driver
