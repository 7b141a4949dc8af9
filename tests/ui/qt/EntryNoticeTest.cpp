// The LCD page's entry when it refuses characters, in what only Qt has: a key
// held down as Qt delivers its repeats, and text dropped from another program.

#include "platform/qt/NativeWidget.h"
#include "ui/FormFixture.h"

#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

namespace {

QLineEdit* EntryLine() {
    return static_cast<QLineEdit*>(platform::qt::MadeWidget(Form1->LabeledEdit3));
}

// The tool tips on the screen.
std::vector<QWidget*> ShownTips() {
    std::vector<QWidget*> tips;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("QTipLabel") && widget->isVisible())
            tips.push_back(widget);
    return tips;
}

class QtEntryNotice : public FormTest {
public:
    void SetUp() override {
        FormTest::SetUp();
        if (HasFatalFailure())
            return;
        driver::DismissNotices(); // one left by the test before
        ShowPage(1);
        TypeInto(Form1->ComboBox9, "4"); // 40 characters
        Tick();
        EntryLine()->setFocus();
    }
};

} // namespace

// A key held down repeats its refusal: one tip, the same one all along.
TEST_F(QtEntryNotice, RepeatedRefusedKeyKeepsOneTip) {
    QTest::sendKeyEvent(QTest::Press, EntryLine(), Qt::Key_unknown, QStringLiteral("°"),
                        Qt::NoModifier);
    ASSERT_EQ(ShownTips().size(), 1u);
    QWidget* tip = ShownTips().front();
    for (int repeat = 0; repeat < 30; ++repeat) {
        QKeyEvent again(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("°"),
                        true);
        QApplication::sendEvent(EntryLine(), &again);
    }
    QTest::sendKeyEvent(QTest::Release, EntryLine(), Qt::Key_unknown, QStringLiteral("°"),
                        Qt::NoModifier);
    ASSERT_EQ(ShownTips(), std::vector<QWidget*>{tip});
    EXPECT_EQ(driver::ShownNotice(Form1->LabeledEdit3), "° не отображается этим индикатором");
    EXPECT_EQ(Form1->LabeledEdit3->Text(), "");
}

// Text dragged from another program that offers it to be moved: the entry
// keeps what the display shows, the source is told to keep all of it.
TEST_F(QtEntryNotice, DropIsACopy) {
    TypeInto(Form1->ComboBox9, "8");
    Tick();
    const std::vector<std::tuple<const char*, const char*, const char*>> cases = {
        {"Ab Да°{😀\n\tок", "Ab Да  о", "° не отображается этим индикатором"},
        {"°{}~№", "№", "° не отображается этим индикатором"},
        {"abcdefghijklmnop", "abcdefgh", nullptr},
    };
    for (const auto& [dropped, kept, notice] : cases) {
        SCOPED_TRACE(dropped);
        driver::DismissNotices();
        EntryLine()->clear();
        QMimeData data;
        data.setText(QString::fromUtf8(dropped));
        // Shift held asks for a move, as a source's own choice of one would.
        QDropEvent drop(QPointF(1, 10), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                        Qt::ShiftModifier);
        ASSERT_EQ(drop.proposedAction(), Qt::MoveAction);
        static_cast<QObject*>(EntryLine())->event(&drop);
        EXPECT_TRUE(drop.isAccepted());
        EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
        EXPECT_EQ(Form1->LabeledEdit3->Text(), kept);
        if (notice) {
            EXPECT_EQ(ShownTips().size(), 1u);
            EXPECT_EQ(driver::ShownNotice(Form1->LabeledEdit3), notice);
        } else {
            EXPECT_TRUE(ShownTips().empty());
        }
    }
}
