// What only Qt's combo box has: text dropped onto its field, and the field's
// context menu, whose Paste takes the clipboard as the paste keys do.

#include "../ShownForm.h"

#include "platform/ComboBox.h"
#include "platform/qt/NativeWidget.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

#include <algorithm>

using namespace platform;

namespace {

// A port-bit selector on item 7, with the focus in it and its text selected.
class ComboBoxField : public ShownForm {
protected:
    void SetUp() override {
        combo = Place<TComboBox>(10, 10, 33, 21);
        for (const char* item : {"0", "1", "2", "3", "4", "5", "6", "7"})
            combo->Items().Add(item);
        combo->SetItemIndex(7);
        ShowActive();
        driver::FocusAsTab(combo);
    }

    QLineEdit* Line() const { return qt::As<QComboBox>(*combo)->lineEdit(); }

    TComboBox* combo = nullptr;
};

// Text dragged from another program, which offers it to be copied or moved
// and proposes the move. Returns the action the drop ended with, which tells
// the source what to do with its text.
Qt::DropAction DragAndDrop(QLineEdit* line, const QString& text) {
    QMimeData data;
    data.setText(text);
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
    const QPointF at(1, 10);
    QDragEnterEvent enter(at.toPoint(), offered, &data, Qt::LeftButton, Qt::ShiftModifier);
    QDragMoveEvent move(at.toPoint(), offered, &data, Qt::LeftButton, Qt::ShiftModifier);
    QDropEvent drop(at, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
    // To the widget's own event handling: with no drag under way, the
    // application object does not pass these on.
    static_cast<QObject*>(line)->event(&enter);
    static_cast<QObject*>(line)->event(&move);
    if (!move.isAccepted())
        return Qt::IgnoreAction;
    static_cast<QObject*>(line)->event(&drop);
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

} // namespace

// A digit dragged with the line break and tab around it is the digit's item,
// and the source keeps its text.
TEST_F(ComboBoxField, DropPutsInTheTextWithoutTheWhiteSpaceAroundIt) {
    driver::PressKey(driver::Key::Backspace);
    ASSERT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(DragAndDrop(Line(), "\t5\r\n"), Qt::CopyAction);
    EXPECT_EQ(driver::ShownText(combo), "5");
    EXPECT_EQ(combo->Text(), "5");
    EXPECT_EQ(combo->ItemIndex(), 5);
    EXPECT_EQ(driver::ShownItemIndex(combo), 5);
}

TEST_F(ComboBoxField, ContextMenuPasteTakesTheClipboardAsTheKeysDo) {
    QGuiApplication::clipboard()->setText("3\n");
    QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(5, 5),
                           Line()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(Line(), &open);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    const auto actions = menu->actions();
    const auto paste = std::find_if(actions.begin(), actions.end(), [](QAction* action) {
        return action->text().section(u'\t', 0, 0) == QLineEdit::tr("&Paste");
    });
    ASSERT_NE(paste, actions.end());
    (*paste)->trigger();
    menu->close();
    EXPECT_EQ(driver::ShownText(combo), "3");
    EXPECT_EQ(combo->ItemIndex(), 3);
    driver::PressKey(driver::Key::Z, driver::Ctrl);
    EXPECT_EQ(driver::ShownText(combo), "7");
    EXPECT_EQ(combo->ItemIndex(), 7);
}
