#pragma once
// A shown main window, driven with real input events.

#include "core/Cp1251.h"
#include "core/ExtraGlyphTable.h"
#include "platform/qt/NativeWidget.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

class QtFormTest : public ::testing::Test {
public:
    void SetUp() override {
        // Every test starts where the program starts, whatever the tests before it left.
        ResetUnit1State();
        Form1 = new TForm1(nullptr);
        Form1->Show();
        // The digit is drawn on the first activation.
        ASSERT_TRUE(QTest::qWaitFor([] { return Form1->Image1->HasPicture(); }, 3000));
    }

    void TearDown() override {
        delete Form1;
        Form1 = nullptr;
    }

    static void Tick() { Form1->Timer1->Tick(); }

    // A click whose release is at `p`, in the control's pixels, with the pointer there too,
    // as the handlers read the pointer's position.
    static void ClickAt(platform::TControl* control, QPoint p) {
        QWidget* widget = platform::qt::WidgetOf(control);
        QCursor::setPos(widget->mapToGlobal(p));
        QTest::mouseClick(widget, Qt::LeftButton, {}, p);
    }

    // A click at `p` that waits in the event queue while the pointer moves on to
    // `pointerThen`, as when the program is busy at the moment of release.
    static void ClickWhileBusy(platform::TControl* control, QPoint p, QPoint pointerThen) {
        QWidget* widget = platform::qt::WidgetOf(control);
        const QPoint screen = widget->mapToGlobal(p);
        QCursor::setPos(screen);
        QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonPress, p, screen,
                                                            Qt::LeftButton, Qt::LeftButton,
                                                            Qt::NoModifier));
        QCoreApplication::postEvent(widget,
                                    new QMouseEvent(QEvent::MouseButtonRelease, p, screen,
                                                    Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        QCursor::setPos(widget->mapToGlobal(pointerThen));
        QCoreApplication::processEvents();
    }

    static void ShowPage(int index) {
        QTabBar* bar =
            static_cast<QTabWidget*>(platform::qt::WidgetOf(Form1->PageControl1))->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        ASSERT_EQ(Form1->PageControl1->TabIndex(), index);
    }

    static QLineEdit* LineEdit(platform::TControl* control) {
        return static_cast<QLineEdit*>(platform::qt::WidgetOf(control));
    }
    static QPlainTextEdit* Editor(platform::TControl* control) {
        return static_cast<QPlainTextEdit*>(platform::qt::WidgetOf(control));
    }
    static QComboBox* Combo(platform::TControl* control) {
        return static_cast<QComboBox*>(platform::qt::WidgetOf(control));
    }

    // Typing into a field as a user does after moving into it with Tab: the whole
    // text selected first.
    static void TypeInto(platform::TControl* control, const QString& text) {
        QWidget* widget = platform::qt::WidgetOf(control);
        widget->setFocus(Qt::TabFocusReason);
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            combo->lineEdit()->selectAll();
        else if (auto* line = qobject_cast<QLineEdit*>(widget))
            line->selectAll();
        TypeKeys(widget, text);
    }

    // QTest::keyClicks knows only ASCII; other characters arrive as a key event
    // carrying just their text, as a keyboard layout delivers them.
    static void TypeKeys(QWidget* widget, const QString& text) {
        for (char32_t codePoint : text.toUcs4()) {
            const QString character = QString::fromUcs4(&codePoint, 1);
            if (codePoint < 0x80)
                QTest::keyClick(widget, static_cast<char>(codePoint));
            else
                QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, character,
                                    Qt::NoModifier);
        }
    }

    static void ChooseNumberSystem(int item) {
        const auto buttons =
            platform::qt::WidgetOf(Form1->RadioGroup1)->findChildren<QRadioButton*>();
        QTest::mouseClick(buttons.at(item), Qt::LeftButton);
        ASSERT_EQ(Form1->RadioGroup1->ItemIndex(), item);
    }

    static QImage Shown(platform::TControl* control) {
        return platform::qt::WidgetOf(control)->grab().toImage();
    }
};

inline QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Failures show Qt text as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
