// TMemo and TRichEdit: multi-line text, copied exactly, with Tab moving on;
// the rich edit's lines, and its text as readable disabled as enabled.

#include "Screen.h"
#include "Win32ShownForm.h"

#include "platform/Edit.h"
#include "platform/Memo.h"
#include "platform/RichEdit.h"

using namespace platform;

TEST_F(Win32ShownForm, MemoCopiesItsCharactersExactly) {
    auto* memo = Place<TMemo>(0, 0, 277, 129);
    memo->SetWordWrap(true);
    ShowActive();
    const String text = "0xE0(Д)  0xA0(\u00A0)  0xB9(№)  0x20( )  ";
    memo->SetText(text);
    FlushControls();
    wintest::Click(Hwnd(memo), {5, 5});
    wintest::Key('A', {VK_CONTROL});
    wintest::SetClipboardText(L"before");
    wintest::Key('C', {VK_CONTROL});
    EXPECT_EQ(wintest::ClipboardText(), L"0xE0(Д)  0xA0(\u00A0)  0xB9(№)  0x20( )  ");
    EXPECT_EQ(memo->Text(), text);
}

TEST_F(Win32ShownForm, MemoLinesBreakWithLineFeedsInTheModel) {
    auto* memo = Place<TMemo>(0, 0, 200, 100);
    ShowActive();
    memo->SetText("one\ntwo\n");
    FlushControls();
    EXPECT_EQ(SendMessageW(Hwnd(memo), EM_GETLINECOUNT, 0, 0), 3);
    EXPECT_EQ(wintest::TextOf(Hwnd(memo)), L"one\r\ntwo\r\n");
    wintest::Click(Hwnd(memo), {150, 80});
    wintest::Key(VK_END, {VK_CONTROL});
    wintest::Type("три");
    EXPECT_EQ(memo->Text(), "one\ntwo\nтри");
}

// Tab moves on, as in every other field, and types nothing.
TEST_F(Win32ShownForm, TabInAMemoMovesToTheNextControl) {
    auto* memo = Place<TMemo>(0, 0, 200, 100);
    memo->SetTabOrder(0);
    auto* edit = Place<TEdit>(0, 110, 100, 21);
    edit->SetTabOrder(1);
    ShowActive();
    wintest::Click(Hwnd(memo), {5, 5});
    wintest::Type("x");
    wintest::Key(VK_TAB);
    EXPECT_EQ(GetFocus(), Hwnd(edit));
    EXPECT_EQ(memo->Text(), "x");
}

TEST_F(Win32ShownForm, WordWrapAndScrollBarsCanBeChangedAfterCreation) {
    auto* memo = Place<TMemo>(0, 0, 120, 100);
    memo->SetText("words that do not fit on one line of this memo");
    FlushControls();
    ShowActive();
    EXPECT_GT(SendMessageW(Hwnd(memo), EM_GETLINECOUNT, 0, 0), 1) << "wrapped at the start";
    memo->SetWordWrap(false);
    EXPECT_EQ(SendMessageW(Hwnd(memo), EM_GETLINECOUNT, 0, 0), 1);
    EXPECT_EQ(memo->Text(), "words that do not fit on one line of this memo");
    memo->SetScrollBars(TScrollStyle::ssVertical);
    EXPECT_TRUE(GetWindowLongW(Hwnd(memo), GWL_STYLE) & WS_VSCROLL);
    memo->SetWordWrap(true);
    EXPECT_GT(SendMessageW(Hwnd(memo), EM_GETLINECOUNT, 0, 0), 1);
    RECT place;
    GetWindowRect(Hwnd(memo), &place);
    EXPECT_EQ(place.right - place.left, 120);
}

namespace {

const char* const HelpLines[] = {"  Первая строка.", "вторая", "", "  Четвёртая", ""};

class RichEdit : public Win32ShownForm {
protected:
    void SetUp() override {
        // The focus starts elsewhere, so no caret blinks among the help's pixels.
        Place<TEdit>(10, 200, 50, 21)->SetTabOrder(0);
        help = Place<TRichEdit>(10, 10, 302, 176);
        help->SetTabOrder(1);
        help->SetWordWrap(true);
        help->SetScrollBars(TScrollStyle::ssNone);
        for (const char* line : HelpLines)
            help->Lines().Add(line);
        ShowActive();
    }

    int DarkPixels() const {
        const wintest::Shown shown = wintest::Grab(Hwnd(help));
        int dark = 0;
        for (platform::TColor pixel : shown.pixels)
            dark += ((pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF)) < 3 * 64 ? 1 : 0;
        return dark;
    }

    TRichEdit* help = nullptr;
};

} // namespace

TEST_F(RichEdit, HoldsItsLinesInOrder) {
    EXPECT_EQ(help->Text(), "  Первая строка.\nвторая\n\n  Четвёртая\n");
    EXPECT_EQ(wintest::TextOf(Hwnd(help)), L"  Первая строка.\r\nвторая\r\n\r\n  Четвёртая\r\n");
}

TEST_F(RichEdit, DisabledCannotBeFocusedOrEditedAndStaysReadable) {
    const int enabledDark = DarkPixels();
    ASSERT_GT(enabledDark, 100);
    help->SetEnabled(false);
    EXPECT_FALSE(help->Enabled());
    wintest::Click(Hwnd(help), {20, 8});
    wintest::Type("x");
    EXPECT_NE(GetFocus(), Hwnd(help));
    EXPECT_EQ(help->Text(), "  Первая строка.\nвторая\n\n  Четвёртая\n");
    EXPECT_EQ(DarkPixels(), enabledDark) << "the text as dark as when enabled";
    EXPECT_EQ(wintest::Grab(Hwnd(help)).Pixel(290, 170), RGB(255, 255, 255))
        << "on the window colour";
}
