// The window's fonts, colours and the fields' menus, as Qt shows them.

#include "../FormFixture.h"

#include "platform/qt/NativeWidget.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontDatabase>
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

TEST_F(FormTest, CaptionsTakeTheFontsAndColourOfTheLayout) {
    const QWidget* letters = MadeWidget(Form1->Label1);
    // The face named by the layout, or where it is missing its substitute, by name.
    EXPECT_EQ(letters->font().family(),
              QFontDatabase::hasFamily("Times New Roman") ? "Times New Roman" : "Liberation Serif");
    EXPECT_EQ(letters->font().pixelSize(), 27);
    EXPECT_EQ(letters->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    EXPECT_TRUE(MadeWidget(Form1->Label2)->font().bold())
        << "controls on the pages inherit the bold font";
}

// Drawn in faces with the metrics of the ones the layout names, so that every
// caption fits the place made for it (fonts-liberation is installed with the program).
TEST_F(FormTest, FontsResolveToMetricCompatibleFaces) {
    EXPECT_EQ(QFontInfo(MadeWidget(Form1->Label1)->font()).family(), "Liberation Serif");
    EXPECT_EQ(QFontInfo(MadeWidget(Form1->Label2)->font()).family(), "Liberation Sans");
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
