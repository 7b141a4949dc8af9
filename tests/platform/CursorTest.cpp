// The pointer's screen position, the position of the click being handled, and
// their conversion to a control's pixels.

#include "ShownForm.h"

#include "platform/Cursor.h"
#include "platform/Image.h"
#include "platform/PageControl.h"
#include "platform/TabSheet.h"

using namespace platform;

namespace {
TPoint operator+(TPoint a, TPoint b) {
    return {a.X + b.X, a.Y + b.Y};
}
TPoint operator-(TPoint a, TPoint b) {
    return {a.X - b.X, a.Y - b.Y};
}
} // namespace

TEST_F(ShownForm, CursorPositionMapsToEachControlsClientPixels) {
    form->SetBounds(100, 80, 300, 250);
    auto* pages = Place<TPageControl>(0, 0, 300, 250);
    auto* sheet = new TTabSheet(form.get());
    sheet->SetPageControl(pages);
    auto* image = Place(new TImage(form.get()), sheet, 30, 40, 129, 193);
    ShowActive();

    const TPoint origin = driver::ToScreen(image, {0, 0});
    const TPoint formOrigin = driver::ToScreen(form.get(), {0, 0});
    const TPoint points[] = {{50, 20}, {0, 0}, {128, 192}, {-3, 200}};
    for (const TPoint& local : points) {
        SCOPED_TRACE(testing::Message() << local.X << "," << local.Y);
        const TPoint screen = origin + local;
        driver::PointAt(image, local);
        EXPECT_EQ(GetCursorPos(), screen);
        EXPECT_EQ(image->ScreenToClient(GetCursorPos()), local);
        // The same screen point in the window's own pixels.
        EXPECT_EQ(form->ScreenToClient(GetCursorPos()), screen - formOrigin);
    }
}

// A click's handler may run after the pointer has moved on: GetMessagePos gives
// the point of release, GetCursorPos the pointer as it is now.
TEST_F(ShownForm, ClickHandlerReadsThePointOfRelease) {
    form->SetBounds(100, 80, 300, 250);
    auto* image = Place<TImage>(30, 40, 129, 193);
    ShowActive();
    TPoint messagePos, cursorPos;
    image->OnClick = [&](TObject*) {
        messagePos = GetMessagePos();
        cursorPos = GetCursorPos();
    };
    driver::ClickWhileBusy(image, {5, 7}, {100, 150});
    EXPECT_EQ(messagePos, driver::ToScreen(image, {5, 7}));
    EXPECT_EQ(image->ScreenToClient(messagePos), (TPoint{5, 7}));
    if (driver::Backend().inputQueuesWhileBusy) {
        EXPECT_EQ(cursorPos, driver::ToScreen(image, {100, 150}));
    }
    EXPECT_EQ(GetMessagePos(), GetCursorPos()) << "no mouse event is being handled now";
}
