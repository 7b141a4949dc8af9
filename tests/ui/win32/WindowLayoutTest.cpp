// The window's fonts, the help's character format and a resize by the frame,
// as Windows shows them.

#include "../FormFixture.h"

#include "Fonts.h"
#include "Input.h"

#include "platform/win32/NativeWidget.h"

#include <richedit.h>

#include <string>
#include <vector>

using namespace platform;
using platform::win32::WindowOf;
using wintest::DrawnFace;
using wintest::FontOf;
using wintest::IsInstalled;

namespace {

std::wstring SansFace() {
    return IsInstalled(L"MS Sans Serif") ? L"MS Sans Serif" : L"Liberation Sans";
}

} // namespace

TEST_F(FormTest, CaptionsTakeTheFontsOfTheLayout) {
    const LOGFONTW letters = FontOf(WindowOf(Form1->Label1));
    EXPECT_EQ(letters.lfHeight, -27);
    EXPECT_EQ(letters.lfWeight, FW_BOLD);
    for (const TControl* control :
         std::vector<const TControl*>{Form1->PageControl1, Form1->Label2, Form1->Memo1}) {
        const LOGFONTW font = FontOf(WindowOf(control));
        EXPECT_EQ(font.lfHeight, -11);
        EXPECT_EQ(font.lfWeight, FW_BOLD) << "controls on the pages inherit the bold font";
    }
}

// Drawn in the faces the layout names, or where those are missing (as under
// Wine) in faces with their metrics, so that every caption fits the place
// made for it (fonts-liberation is installed with the program).
TEST_F(FormTest, FontsResolveToTheNamedOrMetricCompatibleFaces) {
    const std::wstring serif =
        IsInstalled(L"Times New Roman") ? L"Times New Roman" : L"Liberation Serif";
    EXPECT_EQ(DrawnFace(WindowOf(Form1->Label1)), serif);
    EXPECT_EQ(DrawnFace(WindowOf(Form1->Label2)), SansFace());
    EXPECT_EQ(DrawnFace(WindowOf(Form1->PageControl1)), SansFace());
}

// The help is in the font of the pages, bold.
TEST_F(FormTest, HelpTakesTheBoldFontOfThePages) {
    CHARFORMAT2W format{};
    format.cbSize = sizeof(format);
    SendMessageW(WindowOf(Form1->RichEdit1), EM_GETCHARFORMAT, SCF_DEFAULT,
                 reinterpret_cast<LPARAM>(&format));
    EXPECT_EQ(std::wstring(format.szFaceName), SansFace());
    EXPECT_TRUE(format.dwEffects & CFE_BOLD);
}

// Wine draws the frame itself here, so its edge can be dragged as a user drags it.
TEST_F(FormTest, DraggingTheFrameLeavesTheSize) {
    HWND window = WindowOf(Form1);
    RECT outer;
    GetWindowRect(window, &outer);
    const LONG width = outer.right - outer.left, height = outer.bottom - outer.top;
    const LONG middle = (outer.top + outer.bottom) / 2;
    wintest::Drag({outer.right - 2, middle}, {outer.right + 100, middle});
    GetWindowRect(window, &outer);
    EXPECT_EQ(outer.right - outer.left, width);
    EXPECT_EQ(outer.bottom - outer.top, height);
    RECT client;
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 425);
    EXPECT_EQ(client.bottom, 225);
}
