// Fonts pass from a control to the controls placed on it, unless they have
// their own, as the layouts expect; a missing face takes its substitute.

#include "../ShownForm.h"

#include "Fonts.h"

#include "platform/FontSubstitution.h"
#include "platform/Label.h"
#include "platform/Memo.h"
#include "platform/PageControl.h"
#include "platform/RichEdit.h"
#include "platform/TabSheet.h"
#include "platform/win32/NativeWidget.h"
#include "platform/win32/WideText.h"

#include <richedit.h>

using namespace platform;
using platform::win32::WindowOf;
using wintest::FontOf;

namespace {

void ExpectFont(HWND hwnd, const wchar_t* face, int height, bool bold) {
    const LOGFONTW font = FontOf(hwnd);
    EXPECT_STREQ(font.lfFaceName, face);
    EXPECT_EQ(font.lfHeight, height);
    EXPECT_EQ(font.lfWeight >= FW_BOLD, bold);
}

const TFont PageFont{"MS Sans Serif", -11, true, clWindowText};
const TFont LetterFont{"Times New Roman", -27, true, clGreen};

} // namespace

TEST_F(ShownForm, ControlsTakeTheirParentsFontUnlessGivenTheirOwn) {
    form->SetFont({"MS Sans Serif", -11, false, clWindowText});
    auto* pages = Place<TPageControl>(0, 0, 400, 300);
    pages->SetFont(PageFont);
    auto* sheet = new TTabSheet(form.get());
    sheet->SetPageControl(pages);
    auto* caption = Place(new TLabel(form.get()), sheet, 5, 5, 100, 13);
    auto* letters = Place(new TLabel(form.get()), sheet, 5, 30, 272, 31);
    letters->SetFont(LetterFont);
    auto* help = Place(new TRichEdit(form.get()), sheet, 5, 70, 200, 100);
    help->Lines().Add("Справка");
    ShowActive();

    const auto helpFormat = [&] {
        CHARFORMAT2W format{};
        format.cbSize = sizeof(format);
        SendMessageW(WindowOf(help), EM_SETSEL, 0, -1);
        SendMessageW(WindowOf(help), EM_GETCHARFORMAT, SCF_SELECTION,
                     reinterpret_cast<LPARAM>(&format));
        return format;
    };
    // The rich edit's text is in the font it was given.
    EXPECT_STREQ(helpFormat().szFaceName, L"MS Sans Serif");
    EXPECT_TRUE(helpFormat().dwEffects & CFE_BOLD);

    ExpectFont(WindowOf(pages), L"MS Sans Serif", -11, true);
    ExpectFont(WindowOf(caption), L"MS Sans Serif", -11, true);
    ExpectFont(WindowOf(letters), L"Times New Roman", -27, true);
    // A new font for the page control reaches what it holds, except what has its own.
    pages->SetFont({"MS Sans Serif", -13, false, clWindowText});
    ExpectFont(WindowOf(caption), L"MS Sans Serif", -13, false);
    ExpectFont(WindowOf(letters), L"Times New Roman", -27, true);

    EXPECT_FALSE(helpFormat().dwEffects & CFE_BOLD);
}

namespace {

// The first face the system lists, which is installed whatever else is.
std::wstring AnInstalledFace() {
    LOGFONTW any{};
    any.lfCharSet = DEFAULT_CHARSET;
    std::wstring face;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(
        screen, &any,
        [](const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM data) {
            if (font->lfFaceName[0] == L'@') // a vertical face: take the next
                return 1;
            *reinterpret_cast<std::wstring*>(data) = font->lfFaceName;
            return 0;
        },
        reinterpret_cast<LPARAM>(&face), 0);
    ReleaseDC(nullptr, screen);
    return face;
}

} // namespace

// A substitute stands in for a face that is missing, and only when it is there itself.
TEST_F(ShownForm, SubstituteFaceStandsInOnlyForAMissingFace) {
    const std::wstring installed = AnInstalledFace();
    ASSERT_FALSE(installed.empty());
    const String installedName = platform::win32::Narrow(installed);
    SubstituteFont("Znakomer Missing Face", installedName);
    SubstituteFont("Znakomer Other Missing Face", "Znakomer Missing Too");
    SubstituteFont(installedName, "Znakomer Missing Face");
    const auto face = [&](const String& name) {
        auto* label = Place<TLabel>(0, 0, 100, 13);
        label->SetFont({name, -11, false, clWindowText});
        return std::wstring(FontOf(WindowOf(label)).lfFaceName);
    };
    EXPECT_EQ(face("Znakomer Missing Face"), installed);
    EXPECT_EQ(face("Znakomer Other Missing Face"), L"Znakomer Other Missing Face")
        << "no substitute to be had";
    EXPECT_EQ(face(installedName), installed) << "installed: kept";
}
