// The pointer's screen position, the position of the click being handled, and
// their conversion to a control's pixels.

#include "ShownForm.h"

#include "platform/Cursor.h"
#include "platform/Image.h"
#include "platform/PageControl.h"
#include "platform/TabSheet.h"
#include "platform/qt/NativeWidget.h"

#include <QCursor>

using platform::qt::WidgetOf;

using namespace platform;

TEST_F(ShownForm, CursorPositionMapsToEachControlsClientPixels) {
    form->SetBounds(100, 80, 300, 250);
    auto* pages = Place<TPageControl>(0, 0, 300, 250);
    auto* sheet = new TTabSheet(form.get());
    sheet->SetPageControl(pages);
    auto* image = Place(new TImage(form.get()), sheet, 30, 40, 129, 193);
    ShowActive();

    QWidget* widget = WidgetOf(image);
    const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
    const QPoint points[] = {{50, 20}, {0, 0}, {128, 192}, {-3, 200}};
    for (const QPoint& local : points) {
        SCOPED_TRACE(testing::Message() << local.x() << "," << local.y());
        const QPoint screen = origin + local;
        QCursor::setPos(screen);
        EXPECT_EQ(GetCursorPos(), (TPoint{screen.x(), screen.y()}));
        EXPECT_EQ(image->ScreenToClient(GetCursorPos()), (TPoint{local.x(), local.y()}));
        // The same screen point in the window's own pixels.
        const QPoint inWindow = widget->mapTo(WidgetOf(*form), local);
        EXPECT_EQ(form->ScreenToClient(GetCursorPos()), (TPoint{inWindow.x(), inWindow.y()}));
    }
}

// A click's handler may run after the pointer has moved on: GetMessagePos gives
// the point of release, GetCursorPos the pointer as it is now.
TEST_F(ShownForm, ClickHandlerReadsThePointOfRelease) {
    form->SetBounds(100, 80, 300, 250);
    auto* image = Place<TImage>(30, 40, 129, 193);
    ShowActive();
    QWidget* widget = WidgetOf(image);
    const QPoint released = widget->mapToGlobal(QPoint(5, 7));
    const QPoint pointer = widget->mapToGlobal(QPoint(100, 150));
    TPoint messagePos, cursorPos;
    image->OnClick = [&](TObject*) {
        messagePos = GetMessagePos();
        cursorPos = GetCursorPos();
    };
    QCursor::setPos(pointer);
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 7));
    EXPECT_EQ(messagePos, (TPoint{released.x(), released.y()}));
    EXPECT_EQ(image->ScreenToClient(messagePos), (TPoint{5, 7}));
    EXPECT_EQ(cursorPos, (TPoint{pointer.x(), pointer.y()}));
    EXPECT_EQ(GetMessagePos(), GetCursorPos()) << "no mouse event is being handled now";
}
