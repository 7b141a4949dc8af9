// The LCD page's entry when it refuses characters: a notice at the entry names
// the first of them, without taking the focus; when it refuses none, none.

#include "FormFixture.h"

using driver::Ctrl;
using driver::Key;

namespace {

struct NoticeRow {
    const char* name;
    bool typed; // else pasted with Ctrl+V
    const char* putIn;
    const char* kept;   // the entry's text then, at a line length of 8
    const char* notice; // nullptr: none
    // Failures name the row.
    friend void PrintTo(const NoticeRow& row, std::ostream* out) { *out << row.name; }
};

std::string Entry() {
    return driver::ShownText(Form1->LabeledEdit3);
}

class EntryNotice : public FormTest, public ::testing::WithParamInterface<NoticeRow> {
public:
    void SetUp() override {
        FormTest::SetUp();
        if (HasFatalFailure())
            return;
        driver::DismissNotices(); // one left by the test before
        ShowPage(1);
        driver::Click(Form1->LabeledEdit3, {5, 5});
    }

    static void Paste(const std::string& utf8) {
        driver::SetClipboard(utf8);
        driver::PressKey(Key::V, Ctrl);
    }

    // The notice at the entry once it has come up; empty if none comes.
    static std::string Notice() {
        driver::WaitFor([] { return driver::ShownNotices() > 0; }, 1000);
        EXPECT_EQ(driver::ShownNotices(), 1);
        return driver::ShownNotice(Form1->LabeledEdit3);
    }
};

} // namespace

TEST_P(EntryNotice, NamesTheFirstRefusedCharacterAtTheEntry) {
    const NoticeRow& row = GetParam();
    if (row.typed)
        driver::Type(row.putIn);
    else
        Paste(row.putIn);
    EXPECT_EQ(Entry(), row.kept);
    if (!row.notice) {
        driver::Wait(100);
        EXPECT_EQ(driver::ShownNotices(), 0);
        return;
    }
    EXPECT_EQ(Notice(), row.notice);
    EXPECT_TRUE(driver::HasFocus(Form1->LabeledEdit3));
}

INSTANTIATE_TEST_SUITE_P(
    Entry, EntryNotice,
    ::testing::Values(
        NoticeRow{"PastedDegreeSign", false, "25°C", "25C", "° не отображается этим индикатором"},
        NoticeRow{"FirstOfSeveral", false, "a{b}~", "ab", "{ не отображается этим индикатором"},
        NoticeRow{"BraceBeforeADegreeSign", false, "a{b}°", "ab",
                  "{ не отображается этим индикатором"},
        NoticeRow{"DegreeSignBeforeOthers", false, "°{}~№", "№",
                  "° не отображается этим индикатором"},
        NoticeRow{"OutsideTheBasicPlane", false, "x\U0001F600y", "xy",
                  "\U0001F600 не отображается этим индикатором"},
        NoticeRow{"AngleQuoteAfterGuillemets", false, "«Да»‹", "«Да»",
                  "‹ не отображается этим индикатором"},
        // The generator draws a cent-like sign at the backslash's code.
        NoticeRow{"PastedBackslash", false, "C:\\x", "C:x", "\\ не отображается этим индикатором"},
        NoticeRow{"TypedBackslash", true, "a\\", "a", "\\ не отображается этим индикатором"},
        NoticeRow{"TypedDegreeSign", true, "°", "", "° не отображается этим индикатором"},
        NoticeRow{"LastTypedOfSeveral", true, "Д{а~", "Да", "~ не отображается этим индикатором"},
        // What would show as nothing is named by its number.
        NoticeRow{"ControlCode", false, "x\x01y", "xy", "U+0001 не отображается этим индикатором"},
        NoticeRow{"NoBreakSpace", false, "x\u00A0y", "xy",
                  "U+00A0 не отображается этим индикатором"},
        NoticeRow{"ZeroWidthSpace", false, "\u200Bя", "я",
                  "U+200B не отображается этим индикатором"},
        NoticeRow{"LetterWithAMarkAsPutIn", false, "xa\u0308y", "xy",
                  "a\u0308 не отображается этим индикатором"},
        NoticeRow{"NothingRefused", false, "Привет\r\nмир", "Привет м", nullptr},
        NoticeRow{"NothingTypedRefused", true, "Да", "Да", nullptr},
        NoticeRow{"OnlyCutByTheLimit", false, "0123456789", "01234567", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EntryNotice, RefusedKeyIsNamedAndTypingGoesOn) {
    driver::Type("Да");
    driver::Type("°");
    EXPECT_EQ(Notice(), "° не отображается этим индикатором");
    // Refused again and again, it stays one notice.
    for (int again = 0; again < 5; ++again)
        driver::Type("°");
    EXPECT_EQ(Notice(), "° не отображается этим индикатором");
    driver::Type("!");
    EXPECT_EQ(Entry(), "Да!") << "the notice takes no keys";
}

TEST_F(EntryNotice, NoTipWhenNothingIsRefused) {
    TypeInto(Form1->ComboBox9, "4"); // 40 characters
    Tick();
    driver::Click(Form1->LabeledEdit3, {5, 5});
    Paste("Привет\nмир");
    driver::Type("abc");
    driver::PressKey(Key::Backspace);
    EXPECT_EQ(Entry(), "Привет мирab");
    driver::PressKey(Key::Z, Ctrl);
    EXPECT_EQ(Entry(), "Привет мирabc");
    driver::Settle();
    EXPECT_EQ(driver::ShownNotices(), 0);
}

// A notice points at the entry: once the window moves, it goes with it or goes.
TEST_F(EntryNotice, GoesWithTheWindowOrGoesWhenTheWindowMoves) {
    driver::Type("°");
    const std::string notice = "° не отображается этим индикатором";
    ASSERT_EQ(Notice(), notice);
    const driver::TBounds before = driver::ShownFrame(*Form1);
    driver::MoveFromOutside(*Form1, 60, 40);
    const driver::TBounds after = driver::ShownFrame(*Form1);
    ASSERT_EQ(after.left - before.left, 60) << "the window moves";
    ASSERT_EQ(after.top - before.top, 40);
    EXPECT_TRUE(driver::WaitFor(
        [&] {
            return driver::ShownNotices() == 0 ||
                   (driver::ShownNotices() == 1 &&
                    driver::ShownNotice(Form1->LabeledEdit3) == notice);
        },
        2000))
        << "a notice stays where the entry was";
    driver::Type("!");
    EXPECT_EQ(Entry(), "!") << "the entry keeps the focus";
}
