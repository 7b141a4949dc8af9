// The LCD page's entry when it refuses characters: a tool tip at the entry
// names the first of them, and what was dropped into it stays at its source.

#include "QtFormFixture.h"

#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QToolTip>

using platform::qt::WidgetOf;

namespace {

QLineEdit* EntryLine() {
    return QtFormTest::LineEdit(Form1->LabeledEdit3);
}

// The tool tips on the screen.
std::vector<QWidget*> ShownTips() {
    std::vector<QWidget*> tips;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("QTipLabel") && widget->isVisible())
            tips.push_back(widget);
    return tips;
}

// A tip goes within a moment of being told to.
void HideTip() {
    QToolTip::hideText();
    ASSERT_TRUE(QTest::qWaitFor([] { return ShownTips().empty(); }, 2000));
}

class EntryNotice : public QtFormTest {
public:
    void SetUp() override {
        QtFormTest::SetUp();
        HideTip(); // one left by the test before
        ShowPage(1);
        TypeInto(Form1->ComboBox9, "4"); // 40 characters
        Tick();
        EntryLine()->setFocus();
    }

    static void Paste(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keySequence(EntryLine(), QKeySequence::Paste);
    }

    // The one tip shown, which must lie just below the entry, at its left end.
    static QString TipText() {
        const std::vector<QWidget*> tips = ShownTips();
        if (tips.size() != 1) {
            ADD_FAILURE() << tips.size() << " tips shown";
            return {};
        }
        QLineEdit* line = EntryLine();
        const QRect entry(line->mapToGlobal(QPoint(0, 0)), line->size());
        const QPoint at = tips.front()->geometry().topLeft();
        EXPECT_GE(at.x(), entry.left());
        EXPECT_LE(at.x(), entry.left() + 8);
        EXPECT_GE(at.y(), entry.bottom());
        EXPECT_LE(at.y(), entry.bottom() + 24);
        return QToolTip::text();
    }
};

} // namespace

TEST_F(EntryNotice, PasteNamesTheFirstRefusedCharacter) {
    const std::vector<std::tuple<const char*, const char*, const char*>> cases = {
        {"25°C", "25C", "° не отображается этим индикатором"},
        {"a{b}°", "ab", "{ не отображается этим индикатором"},
        {"°{}~№", "№", "° не отображается этим индикатором"},
        {"x😀y", "xy", "😀 не отображается этим индикатором"},
        {"«Да»‹", "«Да»", "‹ не отображается этим индикатором"},
        // A character that shows as nothing is named by its number.
        {"1\u00A02", "12", "U+00A0 не отображается этим индикатором"},
        {"\u200Bя", "я", "U+200B не отображается этим индикатором"},
    };
    for (const auto& [pasted, kept, notice] : cases) {
        SCOPED_TRACE(pasted);
        HideTip();
        EntryLine()->clear();
        Paste(QString::fromUtf8(pasted));
        EXPECT_EQ(Q(Form1->LabeledEdit3->Text()), QString::fromUtf8(kept));
        EXPECT_EQ(TipText(), QString::fromUtf8(notice));
    }
}

TEST_F(EntryNotice, RefusedKeyIsNamedAndTypingGoesOn) {
    TypeKeys(EntryLine(), "Да");
    TypeKeys(EntryLine(), "°");
    EXPECT_EQ(TipText(), "° не отображается этим индикатором");
    TypeKeys(EntryLine(), "!");
    EXPECT_EQ(Q(Form1->LabeledEdit3->Text()), "Да!") << "the tip takes no keys";
}

// A key held down repeats its refusal: one tip, the same one all along.
TEST_F(EntryNotice, RepeatedRefusedKeyKeepsOneTip) {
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
    EXPECT_EQ(TipText(), "° не отображается этим индикатором");
    EXPECT_EQ(Q(Form1->LabeledEdit3->Text()), "");
}

TEST_F(EntryNotice, NoTipWhenNothingIsRefused) {
    Paste("Привет\nмир");
    TypeKeys(EntryLine(), "abc");
    QTest::keyClick(EntryLine(), Qt::Key_Backspace);
    QTest::keySequence(EntryLine(), QKeySequence::Undo);
    EXPECT_EQ(Q(Form1->LabeledEdit3->Text()), "Привет мирabc");
    QCoreApplication::processEvents();
    EXPECT_TRUE(ShownTips().empty());
}

// Text dragged from another program that offers it to be moved: the entry
// keeps what the display shows, the source is told to keep all of it.
TEST_F(EntryNotice, DropIsACopy) {
    TypeInto(Form1->ComboBox9, "8");
    Tick();
    const std::vector<std::tuple<const char*, const char*, const char*>> cases = {
        {"Ab Да°{😀\n\tок", "Ab Да  о", "° не отображается этим индикатором"},
        {"°{}~№", "№", "° не отображается этим индикатором"},
        {"abcdefghijklmnop", "abcdefgh", nullptr},
    };
    for (const auto& [dropped, kept, notice] : cases) {
        SCOPED_TRACE(dropped);
        HideTip();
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
        EXPECT_EQ(Q(Form1->LabeledEdit3->Text()), QString::fromUtf8(kept));
        if (notice) {
            EXPECT_EQ(TipText(), QString::fromUtf8(notice));
        } else {
            EXPECT_TRUE(ShownTips().empty());
        }
    }
}
