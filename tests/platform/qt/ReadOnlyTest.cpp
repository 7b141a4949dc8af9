// Read-only fields on Qt: a drop from elsewhere changes nothing.

#include "../ReadOnlyFields.h"

#include "platform/qt/NativeWidget.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPlainTextEdit>

using platform::qt::WidgetOf;

namespace {

void Drop(QWidget* widget, const QString& text) {
    QMimeData data;
    data.setText(text);
    // As a drag arrives: it enters, moves over the field, and is dropped.
    QDragEnterEvent enter(QPoint(3, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    QDragMoveEvent move(QPoint(3, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    QDropEvent drop(QPointF(3, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drop);
}

} // namespace

TEST_F(ReadOnly, DroppingChangesNothing) {
    Drop(WidgetOf(edit), "dropped");
    // A scroll area takes drops on its viewport, through its event filter.
    Drop(static_cast<QPlainTextEdit*>(WidgetOf(memo))->viewport(), "dropped");
    ExpectUnchanged();
}
