// What only the Win32 edit has: its context menu measured against a plain
// Windows edit beside it, the messages other programs send, Alt+Backspace,
// and what it refuses, said with a beep and a balloon tip.

#include "../EditFixture.h"
#include "Input.h"
#include "ToolTips.h"

#include "platform/win32/BalloonTip.h"
#include "platform/win32/NativeWidget.h"
#include "platform/win32/WideText.h"

#include <sstream>
#include <thread>

using namespace platform;

namespace {

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

std::wstring WithoutEuro(std::wstring text) {
    std::erase(text, L'€');
    return text;
}

HWND Hwnd(const TControl* control) {
    return platform::win32::WindowOf(control);
}

DWORD Caret(HWND edit) {
    DWORD start = 0, end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return end;
}

} // namespace

// What an input method or another program puts in through the edit's own
// messages passes the rule too.
TEST_F(Edit, ReplacementByMessagePassesTheRule) {
    edit->SetCharFilter(AcceptsAllButEuro);
    edit->SetMaxLength(4);
    wintest::Type("ab");
    SendMessageW(Hwnd(edit), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"X€YZ"));
    EXPECT_EQ(edit->Text(), "abXY");
    EXPECT_EQ(wintest::TextOf(Hwnd(edit)), L"abXY");
    EXPECT_EQ(Caret(Hwnd(edit)), 4u);
    SendMessageW(Hwnd(edit), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"€€€"));
    EXPECT_EQ(edit->Text(), "abXY") << "nothing of it kept: the edit is undone";
    EXPECT_EQ(wintest::TextOf(Hwnd(edit)), L"abXY");
}

// Keys for the Windows edit and a plain Windows edit beside it.
namespace {

WORD KeyNamed(const std::string& name) {
    if (name == "Home")
        return VK_HOME;
    if (name == "End")
        return VK_END;
    if (name == "Delete")
        return VK_DELETE;
    if (name == "Left")
        return VK_LEFT;
    if (name == "Backspace")
        return VK_BACK;
    if (name == "Shift")
        return VK_SHIFT;
    if (name == "Ctrl")
        return VK_CONTROL;
    if (name == "Alt")
        return VK_MENU;
    if (name == "Insert")
        return VK_INSERT;
    return static_cast<WORD>(name.at(0));
}

// Steps apart by spaces: 'text types the text; anything else names keys
// joined by +: Home, Delete, Left, Backspace, Shift, Ctrl and letters.
void Drive(HWND window, const char* clipboard, const char* keys) {
    wintest::SetClipboardText(platform::win32::Widen(clipboard));
    SetFocus(window);
    std::istringstream steps(keys);
    for (std::string step; steps >> step;) {
        if (step.front() == '\'') {
            wintest::Type(step.substr(1));
            continue;
        }
        std::vector<WORD> held;
        std::istringstream parts(step);
        for (std::string part; std::getline(parts, part, '+');)
            held.push_back(KeyNamed(part));
        const WORD key = held.back();
        held.pop_back();
        switch (held.size()) {
        case 0:
            wintest::Key(key);
            break;
        case 1:
            wintest::Key(key, {held[0]});
            break;
        default:
            wintest::Key(key, {held[0], held[1]});
            break;
        }
    }
}

class BesidePlainEdit : public Edit {
protected:
    // A plain edit on the same form, with the limit in force.
    HWND PlainEdit(int limit) {
        edit->SetCharFilter(AcceptsAllButEuro);
        edit->SetMaxLength(limit);
        plain = CreateWindowExW(WS_EX_CLIENTEDGE, L"Edit", L"",
                                WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 0, 30, 200, 21,
                                Hwnd(form.get()), nullptr, GetModuleHandleW(nullptr), nullptr);
        SendMessageW(plain, EM_SETLIMITTEXT, static_cast<WPARAM>(limit), 0);
        return plain;
    }

    HWND plain = nullptr;
};

} // namespace

// The edit's context menu pastes and undoes with the same messages.
TEST_F(BesidePlainEdit, MessagesOfTheContextMenuEndAsInAPlainEdit) {
    HWND plainEdit = PlainEdit(8);
    for (HWND each : {Hwnd(edit), plainEdit}) {
        Drive(each, "X€YZW", "'abcdef");
        SendMessageW(each, WM_PASTE, 0, 0);
    }
    EXPECT_EQ(wintest::TextOf(Hwnd(edit)), L"abcdefXY");
    for (HWND each : {Hwnd(edit), plainEdit})
        SendMessageW(each, WM_UNDO, 0, 0);
    EXPECT_EQ(wintest::TextOf(Hwnd(edit)), WithoutEuro(wintest::TextOf(plainEdit)));
    EXPECT_EQ(edit->Text(), wintest::Utf8TextOf(Hwnd(edit)));
}

// The context menu's Paste and Undo, chosen as the user does: a right click
// in the field, then the item's underlined letter.
namespace {

void ChooseFromContextMenu(HWND field, WORD itemKey) {
    RECT client{};
    GetClientRect(field, &client);
    wintest::PointAt(field, {client.right / 2, client.bottom / 2});
    // The menu runs a loop of its own from the click until an item is chosen,
    // so the key comes from elsewhere once the menu is up.
    std::thread hand([itemKey] {
        for (int tries = 0; tries < 100 && !FindWindowW(L"#32768", nullptr); ++tries)
            Sleep(20);
        Sleep(100);
        INPUT key[2]{};
        key[0].type = key[1].type = INPUT_KEYBOARD;
        key[0].ki.wVk = key[1].ki.wVk = itemKey;
        key[1].ki.dwFlags = KEYEVENTF_KEYUP;
        SendInput(2, key, sizeof(INPUT));
    });
    wintest::Press(MOUSEEVENTF_RIGHTDOWN);
    wintest::Release(MOUSEEVENTF_RIGHTUP);
    wintest::WaitFor([] { return !FindWindowW(L"#32768", nullptr); }, 3000);
    hand.join();
    wintest::Wait(50);
}

} // namespace

TEST_F(BesidePlainEdit, PasteAndUndoFromTheContextMenuEndAsInAPlainEdit) {
    HWND plainEdit = PlainEdit(8);
    for (HWND each : {Hwnd(edit), plainEdit}) {
        Drive(each, each == plainEdit ? "X€Y Z" : "X€Y\r\nZ", "'abc Left");
        ChooseFromContextMenu(each, 'P');
    }
    EXPECT_EQ(wintest::TextOf(Hwnd(edit)), L"abXY Zc");
    EXPECT_EQ(wintest::TextOf(Hwnd(edit)), WithoutEuro(wintest::TextOf(plainEdit)));
    for (HWND each : {Hwnd(edit), plainEdit})
        ChooseFromContextMenu(each, 'U');
    EXPECT_EQ(wintest::TextOf(Hwnd(edit)), L"abc");
    EXPECT_EQ(wintest::TextOf(Hwnd(edit)), WithoutEuro(wintest::TextOf(plainEdit)));
    EXPECT_EQ(edit->Text(), "abc");
}

// What another program or an input method puts in by message is put right
// as a paste is: the correction is one step, and Ctrl+Z gives back the text
// from before the message.
namespace {

struct MessageRow {
    const char* name;
    UINT message; // EM_REPLACESEL (at the end of "ab", undoable) or WM_SETTEXT
    const wchar_t* text;
    const char* after;
};

class EditMessage : public Edit, public ::testing::WithParamInterface<MessageRow> {};

} // namespace

TEST_P(EditMessage, IsPutRightAsOneStepToUndo) {
    const MessageRow& row = GetParam();
    edit->SetCharFilter(AcceptsAllButEuro);
    edit->SetMaxLength(6);
    Show("ab");
    SendMessageW(Hwnd(edit), EM_SETSEL, 2, 2);
    SendMessageW(Hwnd(edit), row.message, row.message == EM_REPLACESEL,
                 reinterpret_cast<LPARAM>(row.text));
    EXPECT_EQ(edit->Text(), row.after);
    EXPECT_EQ(wintest::Utf8TextOf(Hwnd(edit)), row.after);
    Drive(Hwnd(edit), "", "Ctrl+Z");
    EXPECT_EQ(edit->Text(), "ab");
    EXPECT_EQ(wintest::TextOf(Hwnd(edit)), L"ab");
}

INSTANTIATE_TEST_SUITE_P(
    Edit, EditMessage,
    ::testing::Values(MessageRow{"ReplacementWithARefusedCharacter", EM_REPLACESEL, L"X€Y", "abXY"},
                      MessageRow{"ReplacementCutByTheLimit", EM_REPLACESEL, L"WXYZ12", "abWXYZ"},
                      MessageRow{"ReplacementOfLines", EM_REPLACESEL, L"X\r\nY", "abX Y"},
                      MessageRow{"ReplacementOfADecomposedLetter", EM_REPLACESEL, L"и\u0306",
                                 "abй"},
                      MessageRow{"TextWithARefusedCharacter", WM_SETTEXT, L"ab€XY", "abXY"},
                      MessageRow{"TextCutByTheLimit", WM_SETTEXT, L"abWXYZ12", "abWXYZ"},
                      MessageRow{"TextOfLines", WM_SETTEXT, L"ab\tX\nY", "ab X Y"},
                      MessageRow{"TextWithADecomposedLetter", WM_SETTEXT, L"abЕ\u0308", "abЁ"}),
    [](const auto& info) { return std::string(info.param.name); });

// Alt+Backspace undoes as Ctrl+Z does, so it too gives back a text longer
// than a limit lowered since.
TEST_F(Edit, AltBackspaceUndoesAsCtrlZDoes) {
    wintest::Type("abcdef");
    edit->SetMaxLength(4);
    Drive(Hwnd(edit), "", "Home Delete");
    EXPECT_EQ(edit->Text(), "bcdef");
    Drive(Hwnd(edit), "", "Alt+Backspace");
    EXPECT_EQ(edit->Text(), "abcdef");
    EXPECT_EQ(wintest::TextOf(Hwnd(edit)), L"abcdef");
    Drive(Hwnd(edit), "", "Ctrl+Z");
    EXPECT_EQ(edit->Text(), "bcdef") << "undoing the undo, as Windows' edit does";
}

// A refusal is told once per edit, by every route a change takes: a beep and
// the first refused character, as put in, to OnRefuse. An edit without a
// refused character, one only cut by the limit included, tells nothing.
namespace {

int beeps = 0;
UINT beepType = 0xFFFF;
BOOL WINAPI CountingBeep(UINT type) {
    ++beeps;
    beepType = type;
    return MessageBeep(type);
}

enum class Route { Typing, CtrlV, ShiftInsert, PasteMessage, ReplaceMessage, TextMessage };

struct RefusalRow {
    const char* name;
    Route route;
    const char* putIn; // at the end of "12"
    const char* after;
    std::vector<std::string> told; // the characters OnRefuse gets, in order
};

class EditRefusalBeep : public Edit, public ::testing::WithParamInterface<RefusalRow> {
protected:
    void SetUp() override {
        Edit::SetUp();
        beeps = 0;
        beepType = 0xFFFF;
        platform::win32::FieldBeep = CountingBeep;
    }
    void TearDown() override { platform::win32::FieldBeep = MessageBeep; }
};

} // namespace

TEST_P(EditRefusalBeep, BeepsAndTellsTheFirstRefusedCharacter) {
    const RefusalRow& row = GetParam();
    edit->SetCharFilter(IsDigit);
    edit->SetMaxLength(5);
    std::vector<std::string> told;
    edit->OnRefuse = [&](TObject*, const String& refused) { told.push_back(refused); };
    Show("12");
    SendMessageW(Hwnd(edit), EM_SETSEL, 2, 2);
    const std::wstring putIn = platform::win32::Widen(row.putIn);
    wintest::SetClipboardText(putIn);
    switch (row.route) {
    case Route::Typing:
        wintest::Type(row.putIn);
        break;
    case Route::CtrlV:
        wintest::Key('V', {VK_CONTROL});
        break;
    case Route::ShiftInsert:
        wintest::Key(VK_INSERT, {VK_SHIFT});
        break;
    case Route::PasteMessage:
        SendMessageW(Hwnd(edit), WM_PASTE, 0, 0);
        break;
    case Route::ReplaceMessage:
        SendMessageW(Hwnd(edit), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(putIn.c_str()));
        break;
    case Route::TextMessage:
        SendMessageW(Hwnd(edit), WM_SETTEXT, 0, reinterpret_cast<LPARAM>((L"12" + putIn).c_str()));
        break;
    }
    EXPECT_EQ(edit->Text(), row.after);
    EXPECT_EQ(told, row.told);
    EXPECT_EQ(beeps, static_cast<int>(row.told.size()));
    if (beeps > 0) {
        EXPECT_EQ(beepType, static_cast<UINT>(MB_OK)) << "the default beep";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Edit, EditRefusalBeep,
    ::testing::Values(RefusalRow{"EachTypedKey", Route::Typing, "a3€", "123", {"a", "€"}},
                      RefusalRow{"CtrlV", Route::CtrlV, "a3€", "123", {"a"}},
                      RefusalRow{"ShiftInsert", Route::ShiftInsert, "a3€", "123", {"a"}},
                      RefusalRow{"PasteMessage", Route::PasteMessage, "a3€", "123", {"a"}},
                      RefusalRow{"ReplaceMessage", Route::ReplaceMessage, "a3€", "123", {"a"}},
                      RefusalRow{"TextMessage", Route::TextMessage, "a3€", "123", {"a"}},
                      // A letter with a mark that composes into nothing is refused whole.
                      RefusalRow{"LetterWithAMark", Route::CtrlV, "3a\u0308", "123", {"a\u0308"}},
                      RefusalRow{"NothingRefused", Route::CtrlV, "34", "1234", {}},
                      RefusalRow{"OnlyCutByTheLimit", Route::ShiftInsert, "34567", "12345", {}},
                      RefusalRow{"LineBreakAsPutIn", Route::CtrlV, "3\r\n4", "1234", {"\r\n"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Wine's edit shows no balloon tip of its own; where it does not, the edit
// shows one that looks and goes as Windows' does.
TEST_F(Edit, BalloonTipPointsAtTheEditAndLeavesItTheFocus) {
    wintest::Type("ab");
    const std::string text = "° не отображается этим индикатором";
    edit->ShowBalloonTip(text);
    std::vector<wintest::ShownToolTip> tips;
    ASSERT_TRUE(wintest::WaitFor([&] { return !(tips = wintest::VisibleBalloonTips()).empty(); }));
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0].text, platform::win32::Widen(text));
    EXPECT_TRUE(wintest::PointsAt(tips[0], Hwnd(edit)));
    EXPECT_EQ(GetFocus(), Hwnd(edit));
    EXPECT_EQ(GetForegroundWindow(), Hwnd(form.get()));

    edit->ShowBalloonTip("второй");
    wintest::Pump();
    tips = wintest::VisibleBalloonTips();
    ASSERT_EQ(tips.size(), 1u) << "one tip, in place of the first";
    EXPECT_EQ(tips[0].text, L"второй");

    wintest::Type("c");
    EXPECT_TRUE(wintest::WaitFor([] { return wintest::VisibleBalloonTips().empty(); }))
        << "gone at the next key";
    EXPECT_EQ(edit->Text(), "abc") << "which the edit takes as ever";
}

TEST_F(Edit, BalloonTipGoesWithTheFocus) {
    TEdit* other = Place<TEdit>(0, 40, 200, 21);
    FlushControls();
    wintest::Click(Hwnd(edit), {5, 5});
    edit->ShowBalloonTip("° не отображается этим индикатором");
    ASSERT_TRUE(wintest::WaitFor([] { return wintest::VisibleBalloonTips().size() == 1; }));
    wintest::Click(Hwnd(other), {5, 5});
    EXPECT_TRUE(wintest::WaitFor([] { return wintest::VisibleBalloonTips().empty(); }));
}
