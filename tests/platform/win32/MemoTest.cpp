// The multi-line windows hold their lines as Windows' edit controls do, with
// CR LF between them, while the model's lines end in LF.

#include "../ShownForm.h"

#include "Input.h"

#include "platform/Memo.h"
#include "platform/RichEdit.h"
#include "platform/win32/NativeWidget.h"

using namespace platform;

TEST_F(ShownForm, MemoWindowBreaksItsLinesWithCrLf) {
    auto* memo = Place<TMemo>(0, 0, 200, 100);
    ShowActive();
    memo->SetText("one\ntwo\n");
    FlushControls();
    EXPECT_EQ(wintest::TextOf(win32::WindowOf(memo)), L"one\r\ntwo\r\n");
}

TEST_F(ShownForm, RichEditWindowBreaksItsLinesWithCrLf) {
    auto* help = Place<TRichEdit>(10, 10, 302, 176);
    for (const char* line : {"  Первая строка.", "вторая", "", "  Четвёртая", ""})
        help->Lines().Add(line);
    ShowActive();
    EXPECT_EQ(wintest::TextOf(win32::WindowOf(help)),
              L"  Первая строка.\r\nвторая\r\n\r\n  Четвёртая\r\n");
}
