// The pointer's screen position and its conversion to a control's pixels.

#include "ShownForm.h"

#include "platform/Cursor.h"
#include "platform/Image.h"
#include "platform/PageControl.h"
#include "platform/TabSheet.h"

using namespace platform;

TEST_F(ShownForm, CursorPositionMapsToEachControlsClientPixels) {
    form->SetBounds(100, 80, 300, 250);
    auto* pages = Place<TPageControl>(0, 0, 300, 250);
    auto* sheet = new TTabSheet(form.get());
    sheet->SetPageControl(pages);
    auto* image = Place(new TImage(form.get()), sheet, 30, 40, 129, 193);
    ShowActive();

    POINT origin{0, 0};
    ClientToScreen(Hwnd(image), &origin);
    POINT formOrigin{0, 0};
    ClientToScreen(window(), &formOrigin);
    const POINT points[] = {{50, 20}, {0, 0}, {128, 192}, {-3, 200}};
    for (const POINT& local : points) {
        SCOPED_TRACE(testing::Message() << local.x << "," << local.y);
        const TPoint screen{origin.x + local.x, origin.y + local.y};
        SetCursorPos(screen.X, screen.Y);
        wintest::Pump();
        EXPECT_EQ(GetCursorPos(), screen);
        EXPECT_EQ(image->ScreenToClient(GetCursorPos()), (TPoint{local.x, local.y}));
        // The same screen point in the window's own pixels.
        EXPECT_EQ(form->ScreenToClient(GetCursorPos()),
                  (TPoint{screen.X - formOrigin.x, screen.Y - formOrigin.y}));
    }
}

// A click's handler may run after the pointer has moved on: GetMessagePos gives
// the point of release, GetCursorPos the pointer as it is now.
TEST_F(ShownForm, ClickHandlerReadsThePointOfRelease) {
    form->SetBounds(100, 80, 300, 250);
    auto* image = Place<TImage>(30, 40, 129, 193);
    ShowActive();
    POINT released{5, 7}, pointer{100, 150};
    ClientToScreen(Hwnd(image), &released);
    ClientToScreen(Hwnd(image), &pointer);
    TPoint messagePos, cursorPos;
    image->OnClick = [&](TObject*) {
        messagePos = platform::GetMessagePos();
        cursorPos = platform::GetCursorPos();
    };
    wintest::ClickWhileBusy(Hwnd(image), {5, 7}, pointer);
    EXPECT_EQ(messagePos, (TPoint{released.x, released.y}));
    EXPECT_EQ(image->ScreenToClient(messagePos), (TPoint{5, 7}));
    EXPECT_EQ(cursorPos, (TPoint{pointer.x, pointer.y}));
    EXPECT_EQ(platform::GetMessagePos(), platform::GetCursorPos())
        << "no mouse message is being handled now";
}
