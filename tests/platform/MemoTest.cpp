// TMemo and TRichEdit: multi-line text, copied exactly, with Tab moving on;
// the rich edit's lines, and its text as readable disabled as enabled.

#include "ShownForm.h"

#include "platform/Edit.h"
#include "platform/Memo.h"
#include "platform/RichEdit.h"

using namespace platform;

TEST_F(ShownForm, MemoCopiesItsCharactersExactly) {
    auto* memo = Place<TMemo>(0, 0, 277, 129);
    memo->SetWordWrap(true);
    ShowActive();
    const String text = "0xE0(Д)  0xA0(\u00A0)  0xB9(№)  0x20( )  ";
    memo->SetText(text);
    FlushControls();
    driver::Click(memo, {5, 5});
    driver::PressKey(driver::Key::A, driver::Ctrl);
    // The clipboard is filled first, so a copy that puts nothing there fails the check instead of
    // leaving matching text from before.
    driver::SetClipboard("before");
    driver::PressKey(driver::Key::C, driver::Ctrl);
    EXPECT_EQ(driver::Clipboard(), "0xE0(Д)  0xA0(\u00A0)  0xB9(№)  0x20( )  ");
    // Copying leaves the model's text exactly as it was set.
    EXPECT_EQ(memo->Text(), text);
}

TEST_F(ShownForm, MemoLinesBreakWithLineFeedsInTheModel) {
    auto* memo = Place<TMemo>(0, 0, 200, 100);
    ShowActive();
    memo->SetText("one\ntwo\n");
    FlushControls();
    // Three lines, not two: the final line feed opens an empty third line.
    EXPECT_EQ(driver::ShownLineCount(memo), 3);
    EXPECT_EQ(driver::ShownText(memo), "one\ntwo\n");
    // Ctrl+End puts the caret after the final break, so the typed word lands on the empty third
    // line.
    driver::Click(memo, {150, 80});
    driver::PressKey(driver::Key::End, driver::Ctrl);
    driver::Type("три");
    EXPECT_EQ(memo->Text(), "one\ntwo\nтри");
}

// Tab moves on, as in every other field, and types nothing.
TEST_F(ShownForm, TabInAMemoMovesToTheNextControl) {
    auto* memo = Place<TMemo>(0, 0, 200, 100);
    memo->SetTabOrder(0);
    auto* edit = Place<TEdit>(0, 110, 100, 21);
    edit->SetTabOrder(1);
    ShowActive();
    driver::Click(memo, {5, 5});
    driver::Type("x");
    driver::PressKey(driver::Key::Tab);
    EXPECT_TRUE(driver::HasFocus(edit));
    // Tab typed nothing, so the memo holds only the "x" typed before it.
    EXPECT_EQ(memo->Text(), "x");
}

TEST_F(ShownForm, WordWrapAndScrollBarsCanBeChangedAfterCreation) {
    auto* memo = Place<TMemo>(0, 0, 120, 100);
    memo->SetText("words that do not fit on one line of this memo");
    FlushControls();
    ShowActive();
    EXPECT_GT(driver::ShownLineCount(memo), 1) << "wrapped at the start";
    // Turning wrapping off changes only the shown lines; the model's text stays one unbroken
    // string.
    memo->SetWordWrap(false);
    EXPECT_EQ(driver::ShownLineCount(memo), 1);
    EXPECT_EQ(memo->Text(), "words that do not fit on one line of this memo");
    memo->SetScrollBars(TScrollStyle::ssVertical);
    // The check for the scroll bar waits until the driver has settled.
    driver::Settle();
    EXPECT_TRUE(driver::HasVerticalScrollBar(memo));
    memo->SetWordWrap(true);
    EXPECT_GT(driver::ShownLineCount(memo), 1);
    // Rewrapping with a scroll bar keeps the control 120 pixels wide.
    EXPECT_EQ(driver::ShownBounds(memo).width, 120);
}

namespace {

// Five entries added one by one: the last is empty, so the text ends with the break after the
// fourth and five lines show.
const char* const HelpLines[] = {"  Первая строка.", "вторая", "", "  Четвёртая", ""};

class RichEdit : public ShownForm {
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

    // Reads the picture as packed RGB triples and counts a pixel as dark when its three channels
    // sum under 192; (60,60,60) sums to 180 and counts, (64,64,64) sums to 192 and does not. The
    // loop stops at the last whole triple.
    int DarkPixels() const {
        const TBitmap shown = driver::Picture(help);
        int dark = 0;
        for (std::size_t at = 0; at + 2 < shown.Rgb.size(); at += 3)
            dark += shown.Rgb[at] + shown.Rgb[at + 1] + shown.Rgb[at + 2] < 3 * 64 ? 1 : 0;
        return dark;
    }

    TRichEdit* help = nullptr;
};

} // namespace

TEST_F(RichEdit, HoldsItsLinesInOrder) {
    EXPECT_EQ(help->Text(), "  Первая строка.\nвторая\n\n  Четвёртая\n");
    EXPECT_EQ(driver::ShownText(help), "  Первая строка.\nвторая\n\n  Четвёртая\n");
    // Each a line of its own, the last one empty after the final break.
    EXPECT_EQ(driver::ShownLineCount(help), 5);
}

TEST_F(RichEdit, DisabledCannotBeFocusedOrEditedAndStaysReadable) {
    const int enabledDark = DarkPixels();
    // Over 100 dark pixels shows text was drawn, so comparing the disabled count below means
    // something.
    ASSERT_GT(enabledDark, 100);
    help->SetEnabled(false);
    EXPECT_FALSE(help->Enabled());
    driver::Click(help, {20, 8});
    driver::Type("x");
    EXPECT_FALSE(driver::HasFocus(help));
    EXPECT_EQ(help->Text(), "  Первая строка.\nвторая\n\n  Четвёртая\n");
    EXPECT_EQ(DarkPixels(), enabledDark) << "the text as dark as when enabled";
    // A point near the lower right of the 302 by 176 control, below the text, must still be white
    // background.
    EXPECT_EQ(driver::Picture(help).Pixel(290, 170), clWhite) << "on the window colour";
}
