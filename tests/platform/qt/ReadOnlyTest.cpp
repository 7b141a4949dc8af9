// Read-only fields on Qt: a drop from elsewhere changes nothing, and the caret
// is drawn as a plain editable Qt field draws its own.

#include "../ReadOnlyFields.h"

#include "platform/qt/NativeWidget.h"

#include <QApplication>
#include <QDropEvent>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <set>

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

// The pixel columns in which two pictures of one widget differ.
std::set<int> ColumnsThatDiffer(const QImage& a, const QImage& b) {
    std::set<int> columns;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                columns.insert(x);
    return columns;
}

} // namespace

TEST_F(ReadOnly, DroppingChangesNothing) {
    Drop(WidgetOf(edit), "dropped");
    // A scroll area takes drops on its viewport, through its event filter.
    Drop(static_cast<QPlainTextEdit*>(WidgetOf(memo))->viewport(), "dropped");
    ExpectUnchanged();
}

// The caret is where the user's keys put it, shown as an editable field
// shows its own: the same pixel columns change when it moves from one place
// to another, in the read-only field and in a plain editable one beside it.
TEST_F(ReadOnly, ShowsTheCaretWhereAnEditableFieldDoes) {
    auto* line = static_cast<QLineEdit*>(WidgetOf(edit));
    auto* editor = static_cast<QPlainTextEdit*>(WidgetOf(memo));
    auto* plainLine = new QLineEdit(WidgetOf(*form));
    plainLine->setGeometry(0, 140, 120, 21);
    plainLine->setFont(line->font());
    plainLine->setText(line->text());
    auto* plainEditor = new QPlainTextEdit(WidgetOf(*form));
    plainEditor->setGeometry(0, 170, 200, 100);
    plainEditor->setFont(editor->font());
    plainEditor->setPlainText(editor->toPlainText());
    plainLine->show();
    plainEditor->show();

    // Each picture is taken just after the caret moved, when a blinking caret is on.
    const auto lineAt = [](QLineEdit* field, int position) {
        field->setFocus();
        field->setCursorPosition(position);
        QApplication::processEvents();
        return field->grab().toImage();
    };
    const auto editorAt = [](QPlainTextEdit* field, int position) {
        field->setFocus();
        QTextCursor cursor = field->textCursor();
        cursor.setPosition(position);
        field->setTextCursor(cursor);
        QApplication::processEvents();
        return field->grab().toImage();
    };
    const std::set<int> moved = ColumnsThatDiffer(lineAt(line, 1), lineAt(line, 3));
    EXPECT_FALSE(moved.empty());
    EXPECT_EQ(moved, ColumnsThatDiffer(lineAt(plainLine, 1), lineAt(plainLine, 3)));
    const std::set<int> movedInMemo = ColumnsThatDiffer(editorAt(editor, 1), editorAt(editor, 3));
    EXPECT_FALSE(movedInMemo.empty());
    EXPECT_EQ(movedInMemo, ColumnsThatDiffer(editorAt(plainEditor, 1), editorAt(plainEditor, 3)));
}
