// What only Qt's edit has: drag and drop, the context menu (in Russian too),
// each measured against a plain QLineEdit beside it, and the bound of its own
// undo history.

#include "../EditFixture.h"
#include "Typing.h"

#include "platform/qt/NativeWidget.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTranslator>

#include <algorithm>
#include <vector>

using platform::qt::WidgetOf;

using namespace platform;

namespace {

QLineEdit* LineOf(const TEdit* edit) {
    return static_cast<QLineEdit*>(WidgetOf(edit));
}

} // namespace

// The edit beside a plain QLineEdit with the same length limit: what only Qt
// has (drops, the context menu) ends there as in the plain one, less the
// refused characters (here the euro sign).
namespace {

QString WithoutEuro(QString text) {
    return text.remove(QChar(u'€'));
}

// Steps apart by spaces: 'text types the text; Redo presses the redo keys;
// anything else is a key combination as QKeySequence reads it.
void Drive(QLineEdit* line, const char* clipboard, const char* keys) {
    QGuiApplication::clipboard()->setText(QString::fromUtf8(clipboard));
    line->setFocus();
    for (const QString& step : QString::fromUtf8(keys).split(u' ', Qt::SkipEmptyParts)) {
        if (step.startsWith(u'\''))
            Type(line, step.mid(1));
        else if (step == u"Redo")
            QTest::keySequence(line, QKeySequence::Redo);
        else
            QTest::keySequence(line, QKeySequence::fromString(step));
    }
}

class BesidePlainLineEdit : public Edit {
protected:
    QLineEdit* line() const { return LineOf(edit); }

    // A plain line edit on the same form, with the limit in force.
    QLineEdit* PlainLineEdit(int limit) {
        edit->SetCharFilter(AcceptsAllButEuro);
        edit->SetMaxLength(limit);
        auto* plain = new QLineEdit(WidgetOf(*form));
        plain->setGeometry(0, 30, 200, 21);
        if (limit > 0)
            plain->setMaxLength(limit);
        plain->show();
        return plain;
    }
};

// Text dropped from another program at the left edge of the line.
void DropAtTheStart(QLineEdit* line, const QString& text) {
    QMimeData data;
    data.setText(text);
    QDropEvent drop(QPointF(1, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // To the widget's own event handling: with no drag under way, the
    // application object does not pass this drop on.
    static_cast<QObject*>(line)->event(&drop);
}

// Chooses an action of the line's context menu, opened as a right-click opens
// it, by the action's text ("&Undo" for "&Undo\tCtrl+Z"), in the language
// the menu is shown in (a text already translated stays as it is).
void ChooseFromMenu(QLineEdit* line, const QString& actionText) {
    QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(5, 5), line->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(line, &open);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    const auto actions = menu->actions();
    const auto action = std::find_if(actions.begin(), actions.end(), [&](QAction* a) {
        return a->text().section(u'\t', 0, 0) == QLineEdit::tr(actionText.toUtf8().constData());
    });
    ASSERT_NE(action, actions.end()) << actionText.toStdString();
    (*action)->trigger();
    menu->close();
}

} // namespace

TEST_F(BesidePlainLineEdit, DropInsertsTheAcceptedRestAsOneUndoStep) {
    QLineEdit* plain = PlainLineEdit(6);
    for (QLineEdit* each : {line(), plain}) {
        Drive(each, "", "'abc");
        DropAtTheStart(each, "X€YZW");
    }
    EXPECT_EQ(line()->text(), "XYZabc");
    EXPECT_EQ(WithoutEuro(plain->text()), "XYabc") << "the plain edit counts the refused character";
    for (QLineEdit* each : {line(), plain})
        Drive(each, "", "Ctrl+Z");
    EXPECT_EQ(line()->text(), "abc");
    EXPECT_EQ(line()->text(), plain->text());
}

TEST_F(BesidePlainLineEdit, ContextMenuUndoRedoAndPasteEndAsInAPlainLineEdit) {
    QLineEdit* plain = PlainLineEdit(8);
    for (QLineEdit* each : {line(), plain}) {
        Drive(each, "XYZW", "'abcdef Home Delete");
        ChooseFromMenu(each, "&Undo");
        ChooseFromMenu(each, "&Redo");
        ChooseFromMenu(each, "&Undo");
        Drive(each, "XYZW", "End");
        ChooseFromMenu(each, "&Paste");
    }
    EXPECT_EQ(line()->text(), "abcdefXY");
    EXPECT_EQ(line()->text(), plain->text());
    for (QLineEdit* each : {line(), plain})
        ChooseFromMenu(each, "&Undo");
    EXPECT_EQ(line()->text(), "abcdef");
    EXPECT_EQ(line()->text(), plain->text());
    EXPECT_EQ(edit->Text(), "abcdef");
}

// The context menu's Redo gives back text the entry held, even past a limit
// lowered since; the guard stays in force after it.
TEST_F(Edit, ContextMenuRedoRestoresTextPastALoweredLimit) {
    edit->SetCharFilter(AcceptsAllButEuro);
    Type(LineOf(edit), "abcdefghijkl");
    edit->SetMaxLength(8);
    Drive(LineOf(edit), "", "Backspace Ctrl+Z Ctrl+Z");
    EXPECT_EQ(edit->Text(), "");
    ChooseFromMenu(LineOf(edit), "&Redo");
    EXPECT_EQ(edit->Text(), "abcdefghijkl");
    Drive(LineOf(edit), "", "'€ Home 'x");
    EXPECT_EQ(edit->Text(), "abcdefghijkl");
}

// The history of a long session is bounded: past ten thousand characters put
// in or taken out, undo starts again from the text shown, the caret in place.
TEST_F(Edit, UndoHistoryIsBounded) {
    Drive(LineOf(edit), "", "'ac Left");
    for (int i = 0; i < 4999; ++i)
        Drive(LineOf(edit), "", "'x Backspace");
    Drive(LineOf(edit), "", "'b"); // the ten thousand and first
    Drive(LineOf(edit), "", "'X");
    EXPECT_EQ(edit->Text(), "abXc");
    Drive(LineOf(edit), "", "Ctrl+Z Ctrl+Z");
    EXPECT_EQ(edit->Text(), "abc");
}

// Text dragged from another program, which offers it to be copied or moved
// and proposes the move, as a program whose drags move text does (here the
// Shift key held asks for the move). Returns the action the drop ended with,
// which tells the source what to do with its text: IgnoreAction when the drop
// was not taken.
namespace {

Qt::DropAction DragAndDrop(QLineEdit* line, const QString& text,
                           Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction) {
    QMimeData data;
    data.setText(text);
    const QPointF at(1, 10); // the left edge of the line
    QDragEnterEvent enter(at.toPoint(), offered, &data, Qt::LeftButton, Qt::ShiftModifier);
    QDragMoveEvent move(at.toPoint(), offered, &data, Qt::LeftButton, Qt::ShiftModifier);
    QDropEvent drop(at, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(drop.proposedAction(), offered & Qt::MoveAction ? Qt::MoveAction : Qt::CopyAction);
    // To the widget's own event handling: with no drag under way, the
    // application object does not pass these on.
    static_cast<QObject*>(line)->event(&enter);
    if (!enter.isAccepted())
        return Qt::IgnoreAction;
    static_cast<QObject*>(line)->event(&move);
    if (!move.isAccepted())
        return Qt::IgnoreAction;
    static_cast<QObject*>(line)->event(&drop);
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

struct DropRow {
    const char* name;
    int limit; // 0: none
    const char* before;
    const char* dropped;
    const char* after;
};

class EditDrop : public BesidePlainLineEdit, public ::testing::WithParamInterface<DropRow> {};

} // namespace

// Whatever the entry keeps of a drop, the source is told it was copied, and
// keeps all its text; a plain line edit takes the same drop as a move, which
// makes the source delete what it offered.
TEST_P(EditDrop, IsACopyWhateverTheEntryKeeps) {
    const DropRow& row = GetParam();
    QLineEdit* plain = PlainLineEdit(row.limit);
    Drive(line(), "", (std::string("'") + row.before).c_str());
    Drive(plain, "", (std::string("'") + row.before).c_str());
    EXPECT_EQ(DragAndDrop(line(), QString::fromUtf8(row.dropped)), Qt::CopyAction);
    EXPECT_EQ(line()->text(), QString::fromUtf8(row.after));
    EXPECT_EQ(edit->Text(), row.after);
    EXPECT_EQ(DragAndDrop(plain, QString::fromUtf8(row.dropped)), Qt::MoveAction);
}

INSTANTIATE_TEST_SUITE_P(
    Edit, EditDrop,
    ::testing::Values(DropRow{"SomeRefused", 0, "ab", "X€Y\n\tZ", "XY  Zab"},
                      DropRow{"AllRefused", 0, "ab", "€€", "ab"},
                      DropRow{"IntoAnEmptyEntryAllRefused", 0, "", "€", ""},
                      DropRow{"CutByTheLimit", 8, "", "ABCDEFGHIJKLMNOP", "ABCDEFGH"},
                      DropRow{"NothingFits", 4, "abcd", "XY", "abcd"}),
    [](const ::testing::TestParamInfo<DropRow>& info) { return std::string(info.param.name); });

// A drag that can only move its text is not taken at all.
TEST_F(BesidePlainLineEdit, DropThatCanOnlyMoveIsRefused) {
    QLineEdit* plain = PlainLineEdit(0);
    EXPECT_EQ(DragAndDrop(line(), "XY", Qt::MoveAction), Qt::IgnoreAction);
    EXPECT_EQ(line()->text(), "");
    EXPECT_EQ(DragAndDrop(plain, "XY", Qt::MoveAction), Qt::MoveAction);
    EXPECT_EQ(plain->text(), "XY");
}

// The context menu's Paste and a drop put in one line of composed letters,
// as the keys that paste do.
namespace {

enum class Route { MenuPaste, Drop };

struct RouteRow {
    const char* name;
    Route route;
};

class EditRouteByMenuOrDrop : public Edit, public ::testing::WithParamInterface<RouteRow> {
protected:
    void PutIn(const QString& text) {
        switch (GetParam().route) {
        case Route::MenuPaste:
            QGuiApplication::clipboard()->setText(text);
            ChooseFromMenu(LineOf(edit), QLineEdit::tr("&Paste"));
            break;
        case Route::Drop:
            DragAndDrop(LineOf(edit), text);
            break;
        }
    }
};

} // namespace

TEST_P(EditRouteByMenuOrDrop, PutsInOneLineOfComposedLetters) {
    edit->SetCharFilter(AcceptsAllButEuro);
    for (const auto& [putIn, shown] : OneLineCases()) {
        SCOPED_TRACE(putIn);
        Show("");
        PutIn(QString::fromUtf8(putIn));
        EXPECT_EQ(LineOf(edit)->text(), QString::fromUtf8(shown));
        EXPECT_EQ(edit->Text(), shown);
    }
}

INSTANTIATE_TEST_SUITE_P(Edit, EditRouteByMenuOrDrop,
                         ::testing::Values(RouteRow{"MenuPaste", Route::MenuPaste},
                                           RouteRow{"Drop", Route::Drop}),
                         [](const ::testing::TestParamInfo<RouteRow>& info) {
                             return std::string(info.param.name);
                         });

// OnRefuse hears of the first character the filter refused in a paste from
// the context menu or a drop, and of nothing else.
namespace {

struct RefusalRow {
    const char* name;
    int limit;
    const char* putIn; // Drop:text drops the text, Menu:text pastes it from the menu
    std::vector<std::string> reported;
    const char* after;
};

class EditRefusalByMenuOrDrop : public BesidePlainLineEdit,
                                public ::testing::WithParamInterface<RefusalRow> {};

} // namespace

TEST_P(EditRefusalByMenuOrDrop, ReportsTheFirstRefusedCharacterOfEachChange) {
    const RefusalRow& row = GetParam();
    PlainLineEdit(row.limit);
    std::vector<std::string> reported;
    edit->OnRefuse = [&](TObject* sender, const String& refused) {
        EXPECT_EQ(sender, edit);
        reported.push_back(refused);
    };
    const QString putIn = QString::fromUtf8(row.putIn);
    if (putIn.startsWith(u"Drop:"))
        DragAndDrop(line(), putIn.mid(5));
    else {
        ASSERT_TRUE(putIn.startsWith(u"Menu:"));
        QGuiApplication::clipboard()->setText(putIn.mid(5));
        ChooseFromMenu(line(), QLineEdit::tr("&Paste"));
    }
    EXPECT_EQ(reported, row.reported);
    EXPECT_EQ(edit->Text(), row.after);
}

INSTANTIATE_TEST_SUITE_P(
    Edit, EditRefusalByMenuOrDrop,
    ::testing::Values(
        RefusalRow{"PasteThatPutsInTheRest", 0, "Menu:25€C€", {"€"}, "25C"},
        RefusalRow{"MarkWithTheCharacterItBelongsTo", 0, "Drop:x€\u0301y", {"€\u0301"}, "xy"},
        RefusalRow{"DropAllRefused", 0, "Drop:€€", {"€"}, ""}),
    [](const ::testing::TestParamInfo<RefusalRow>& info) { return std::string(info.param.name); });

// With Qt's Russian translation loaded, the context menu names its actions in
// Russian, and its Undo and Paste still run through the entry: the paste is
// cut by the limit at once, and undo gives back text past a lowered limit.
TEST_F(BesidePlainLineEdit, ContextMenuInRussianRunsThroughTheEntry) {
    QTranslator russian;
    if (!russian.load(QStringLiteral("qtbase_ru"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        GTEST_SKIP() << "Qt's Russian translation is not installed (qt6-translations-l10n)";
    QCoreApplication::installTranslator(&russian);
    const QString undo = QLineEdit::tr("&Undo"), paste = QLineEdit::tr("&Paste");
    EXPECT_NE(undo, "&Undo");
    EXPECT_NE(paste, "&Paste");

    edit->SetMaxLength(8);
    Drive(line(), "XYZW", "'abcdefgh");
    edit->SetMaxLength(6);
    Drive(line(), "XYZW", "Backspace Backspace Backspace");
    ChooseFromMenu(line(), undo);
    EXPECT_EQ(line()->text(), "abcdefgh");
    Drive(line(), "XYZW", "Home Delete Delete Delete");
    ChooseFromMenu(line(), paste);
    EXPECT_EQ(line()->text(), "Xdefgh") << "cut at once to the room the limit leaves";
    QCoreApplication::removeTranslator(&russian);
}
