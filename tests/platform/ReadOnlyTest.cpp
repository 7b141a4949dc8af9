// Read-only text fields, a TEdit and a TMemo: the user selects and copies,
// with the mouse and the keyboard, and has a caret where an editable field
// has it, but changes nothing; the program's text still shows.

#include "ReadOnlyFields.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <string_view>

using namespace platform;

namespace {

driver::Key KeyNamed(std::string_view name) {
    using driver::Key;
    static const std::pair<std::string_view, Key> keys[] = {
        {"Backspace", Key::Backspace},
        {"Del", Key::Delete},
        {"Return", Key::Return},
        {"Tab", Key::Tab},
        {"Left", Key::Left},
        {"Right", Key::Right},
        {"Up", Key::Up},
        {"Down", Key::Down},
        {"Home", Key::Home},
        {"End", Key::End},
        {"Ins", Key::Insert},
        {"A", Key::A},
        {"C", Key::C},
        {"V", Key::V},
        {"X", Key::X},
        {"Y", Key::Y},
        {"Z", Key::Z},
    };
    for (const auto& [known, key] : keys)
        if (known == name)
            return key;
    ADD_FAILURE() << "no key named " << name;
    return Key::Escape;
}

// Steps apart by spaces, into the focused control: 'text types the text;
// anything else is a key with its modifiers, such as Ctrl+Shift+Z.
void Drive(std::string_view keys) {
    while (!keys.empty()) {
        const std::size_t space = keys.find(' ');
        std::string_view step = keys.substr(0, space);
        keys = space == std::string_view::npos ? std::string_view{} : keys.substr(space + 1);
        if (step.empty())
            continue;
        if (step.front() == '\'') {
            driver::Type(step.substr(1));
            continue;
        }
        unsigned modifiers = driver::NoModifier;
        for (std::size_t plus; (plus = step.find('+')) != std::string_view::npos;
             step.remove_prefix(plus + 1)) {
            const std::string_view modifier = step.substr(0, plus);
            modifiers |= modifier == "Ctrl"    ? driver::Ctrl
                         : modifier == "Shift" ? driver::Shift
                         : modifier == "Alt"   ? driver::Alt
                                               : (ADD_FAILURE() << "no modifier " << modifier, 0u);
        }
        driver::PressKey(KeyNamed(step), modifiers);
    }
}

std::string Copied(std::string_view keys) {
    driver::SetClipboard("(nothing copied)");
    Drive(keys);
    driver::PressKey(driver::Key::C, driver::Ctrl);
    return driver::Clipboard();
}

// The pixel columns in which two pictures of one field differ.
std::set<int> ColumnsThatDiffer(const TBitmap& a, const TBitmap& b) {
    std::set<int> columns;
    for (int y = 0; y < std::min(a.Height, b.Height); ++y)
        for (int x = 0; x < std::min(a.Width, b.Width); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y))
                columns.insert(x);
    return columns;
}

// The columns that change as the caret moves from the start of the focused
// field's text to its end, each picture taken just after the caret moved,
// when a blinking caret is on.
std::set<int> CaretColumns(const std::function<TBitmap()>& picture) {
    Drive("Home");
    const TBitmap atStart = picture();
    Drive("End");
    return ColumnsThatDiffer(atStart, picture());
}

// What a user may try on a field; none of it may change the text.
struct Attempt {
    const char* name;
    const char* keys;
    const char* clipboard = "";
};

class ReadOnlyAttempt : public ReadOnly, public ::testing::WithParamInterface<Attempt> {};

} // namespace

TEST_F(ReadOnly, SaysSo) {
    EXPECT_TRUE(edit->ReadOnly());
    EXPECT_TRUE(memo->ReadOnly());
    edit->SetReadOnly(false);
    memo->SetReadOnly(false);
    EXPECT_FALSE(edit->ReadOnly());
    EXPECT_FALSE(memo->ReadOnly());
    driver::Click(edit, {5, 5});
    Drive("End 'x");
    driver::Click(memo, {5, 5});
    Drive("Ctrl+End 'x");
    EXPECT_EQ(edit->Text(), "0x3Fx");
    EXPECT_EQ(memo->Text(), "0xE0(Д)  0x61(а)  x");
}

TEST_P(ReadOnlyAttempt, ChangesNothing) {
    const Attempt& attempt = GetParam();
    for (TControl* field : {static_cast<TControl*>(edit), static_cast<TControl*>(memo)}) {
        driver::Click(field, {5, 5});
        driver::SetClipboard(attempt.clipboard);
        Drive(attempt.keys);
    }
    ExpectUnchanged();
}

INSTANTIATE_TEST_SUITE_P(
    ReadOnly, ReadOnlyAttempt,
    ::testing::Values(Attempt{"Typing", "End 'zz Home 'Я"}, Attempt{"TypingOverAll", "Ctrl+A 'z"},
                      Attempt{"Pasting", "End Ctrl+V", "pasted\nlines"},
                      Attempt{"PastingOverAll", "Ctrl+A Ctrl+V", "x"},
                      Attempt{"ShiftInsert", "End Shift+Ins", "x"},
                      Attempt{"Backspace", "End Backspace Backspace"},
                      Attempt{"Delete", "Home Del"}, Attempt{"CtrlBackspace", "End Ctrl+Backspace"},
                      Attempt{"CtrlDelete", "Home Ctrl+Del"}, Attempt{"Cutting", "Ctrl+A Ctrl+X"},
                      Attempt{"CuttingWithShiftDelete", "Ctrl+A Shift+Del"},
                      Attempt{"UndoAfterAll", "'z Ctrl+V Ctrl+Z Ctrl+Shift+Z Ctrl+Y", "y"},
                      // One after another in the same field, so an attempt that a field
                      // refuses cannot leave it in a state in which the next one gets through.
                      Attempt{"AllInTurn",
                              "Ctrl+End 'zz Ctrl+Home 'Я Ctrl+V Shift+Ins Del Ctrl+End Backspace "
                              "Ctrl+Backspace Ctrl+Z Ctrl+A Ctrl+X Shift+Del 'z",
                              "pa€€€€€€€€€sted\r\nlines"}),
    [](const auto& info) { return std::string(info.param.name); });

// The caret is where the user's keys put it, shown as an editable field
// shows its own: the same pixel columns change when it moves, in the
// read-only field and in the toolkit's plain field beside it, which holds the
// same text in the same font.
TEST_F(ReadOnly, ShowsTheCaretWhereAnEditableFieldDoes) {
    for (TControl* field : {static_cast<TControl*>(edit), static_cast<TControl*>(memo)}) {
        SCOPED_TRACE(field == edit ? "edit" : "memo");
        const driver::TBounds place = driver::ShownBounds(field);
        driver::TPlainField plain(field, {place.left, 140, place.width, place.height});
        driver::Click(field, {5, 5});
        const std::set<int> moved = CaretColumns([field] { return driver::Picture(field); });
        plain.Click({5, 5});
        EXPECT_FALSE(moved.empty());
        EXPECT_EQ(moved, CaretColumns([&plain] { return plain.Picture(); }));
    }
    ExpectUnchanged();
}

TEST_F(ReadOnly, KeyboardSelectsAndCopies) {
    driver::Click(edit, {5, 5});
    EXPECT_EQ(Copied("Ctrl+A"), "0x3F");
    EXPECT_EQ(Copied("End Shift+Left Shift+Left"), "3F");
    EXPECT_EQ(Copied("Home Right Shift+End"), "x3F");
    driver::Click(memo, {5, 5});
    EXPECT_EQ(Copied("Ctrl+A"), "0xE0(Д)  0x61(а)  ");
    EXPECT_EQ(Copied("Ctrl+Home Shift+Right Shift+Right Shift+Right Shift+Right"), "0xE0");
    EXPECT_EQ(Copied("Ctrl+End Left Left Shift+Left Shift+Left Shift+Left"), "(а)");
    ExpectUnchanged();
}

// The program writes a read-only field as any other, and a rewrite with the
// text it already shows leaves the user's selection.
TEST_F(ReadOnly, ProgramTextShowsAndSelectionSurvivesTheSameText) {
    driver::Click(edit, {5, 5});
    Drive("End Shift+Left");
    edit->SetText("0x3");
    edit->SetText("0x3F");
    FlushControls();
    EXPECT_EQ(driver::Selection(edit), (driver::TSelection{3, 4}));
    EXPECT_EQ(driver::SelectedText(edit), "F");
    edit->SetText("0xC0");
    memo->SetText("0x41(A)  ");
    FlushControls();
    EXPECT_EQ(driver::ShownText(edit), "0xC0");
    EXPECT_EQ(driver::ShownText(memo), "0x41(A)  ");
}
