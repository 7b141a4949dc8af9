// The window's own font and the fields' menus, as Qt shows them.

#include "../FormFixture.h"

#include "platform/qt/NativeWidget.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QWidget>

using platform::qt::MadeWidget;

// Failures show Qt text as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// The window's own font, which Qt keeps for the controls that have none of
// their own, is drawn in a face with the metrics of the one the layout names.
TEST_F(FormTest, WindowsFontResolvesToAMetricCompatibleFace) {
    EXPECT_EQ(QFontInfo(MadeWidget(Form1)->font()).family(), "Liberation Sans");
}

namespace {

// The texts of a field's context menu, opened as a right-click opens it,
// without their shortcuts and separators.
QStringList ContextMenuOf(QWidget* field) {
    QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(5, 5),
                           field->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(field, &open);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return {"(no menu)"};
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text().section(u'\t', 0, 0);
    menu->close();
    return texts;
}

} // namespace

// The fields' menus speak the window's language, in Qt's own Russian words.
TEST_F(FormTest, ContextMenusOfTheFieldsAreInRussian) {
    const QStringList editable{"&Отменить действие", "&Повторить действие", "&Вырезать",
                               "&Копировать",        "В&ставить",           "Удалить",
                               "Выделить всё"};
    const QStringList readOnly{"&Копировать", "Выделить всё"};
    EXPECT_EQ(ContextMenuOf(MadeWidget(Form1->LabeledEdit1)), readOnly);
    EXPECT_EQ(ContextMenuOf(static_cast<QComboBox*>(MadeWidget(Form1->ComboBox1))->lineEdit()),
              editable);
    ShowPage(1);
    EXPECT_EQ(ContextMenuOf(MadeWidget(Form1->LabeledEdit3)), editable);
    EXPECT_EQ(ContextMenuOf(static_cast<QPlainTextEdit*>(MadeWidget(Form1->Memo1))->viewport()),
              readOnly);
    EXPECT_EQ(ContextMenuOf(MadeWidget(Form1->Edit1)), readOnly);
}
