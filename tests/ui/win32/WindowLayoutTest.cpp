// The window as it opens: its components, their places, texts, fonts and
// choices, as Windows shows them.

#include "Win32FormFixture.h"

#include "platform/win32/Hints.h"

#include <richedit.h>

#include <string_view>
#include <utility>

using namespace platform;

namespace {

RECT PlaceInParent(HWND hwnd) {
    RECT place;
    GetWindowRect(hwnd, &place);
    MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

LOGFONTW FontOf(HWND hwnd) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)), sizeof(font), &font);
    return font;
}

std::wstring TabText(HWND tabs, int index) {
    wchar_t text[64] = {};
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = 64;
    TabCtrl_GetItem(tabs, index, &item);
    return text;
}

std::wstring ItemText(HWND combo, int index) {
    wchar_t text[16] = {};
    SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
    return text;
}

std::wstring HintOf(HWND hwnd) {
    wchar_t text[80] = {};
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = hwnd;
    tool.uId = reinterpret_cast<UINT_PTR>(hwnd);
    tool.lpszText = text;
    SendMessageW(win32::HintWindow(), TTM_GETTEXTW, 80, reinterpret_cast<LPARAM>(&tool));
    return text;
}

// The radio buttons of the group from the top down.
std::vector<HWND> RadioButtons() {
    std::vector<HWND> buttons;
    for (HWND child = GetWindow(Win32FormTest::Hwnd(Form1->RadioGroup1), GW_CHILD); child;
         child = GetWindow(child, GW_HWNDNEXT))
        if ((GetWindowLongW(child, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
            buttons.push_back(child);
    return buttons;
}

} // namespace

TEST(WindowComponents, AreCreatedInTheDocumentedOrderWithTheirClasses) {
    TForm1 form(nullptr);
    const std::vector<std::pair<std::string_view, TComponent*>> expected{
        {"TPageControl", form.PageControl1},
        {"TTabSheet", form.TabSheet1},
        {"TImage", form.Image1},
        {"TLabel", form.Label1},
        {"TRadioGroup", form.RadioGroup1},
        {"TComboBox", form.ComboBox1},
        {"TComboBox", form.ComboBox2},
        {"TComboBox", form.ComboBox3},
        {"TComboBox", form.ComboBox4},
        {"TComboBox", form.ComboBox5},
        {"TComboBox", form.ComboBox6},
        {"TComboBox", form.ComboBox7},
        {"TComboBox", form.ComboBox8},
        {"TLabeledEdit", form.LabeledEdit1},
        {"TLabeledEdit", form.LabeledEdit2},
        {"TTabSheet", form.TabSheet2},
        {"TLabel", form.Label2},
        {"TImage", form.Image2},
        {"TLabel", form.Label3},
        {"TLabel", form.Label4},
        {"TMemo", form.Memo1},
        {"TComboBox", form.ComboBox9},
        {"TEdit", form.Edit1},
        {"TLabeledEdit", form.LabeledEdit3},
        {"TTabSheet", form.TabSheet3},
        {"TRichEdit", form.RichEdit1},
        {"TXPManifest", form.XPManifest1},
        {"TTimer", form.Timer1},
    };
    ASSERT_EQ(form.ComponentCount(), static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(form.Components(static_cast<int>(i)), expected[i].second);
        EXPECT_TRUE(form.Components(static_cast<int>(i))->ClassNameIs(expected[i].first));
    }
    // The refresh runs from the window's creation.
    EXPECT_EQ(form.Timer1->Interval(), 100);
    EXPECT_TRUE(form.Timer1->Enabled());
}

struct PlaceRow {
    const char* name;
    TControl* TForm1::*control;
    int left, top, width, height;
};

#define CONTROL(member) #member, reinterpret_cast < TControl* TForm1::*>(&TForm1::member)
const PlaceRow Places[] = {
    {CONTROL(PageControl1), 0, 0, 425, 225},   {CONTROL(Image1), 0, 0, 129, 193},
    {CONTROL(Label1), 132, 0, 272, 31},        {CONTROL(RadioGroup1), 144, 88, 141, 97},
    {CONTROL(ComboBox1), 132, 40, 32, 21},     {CONTROL(ComboBox2), 342, 40, 32, 21},
    {CONTROL(ComboBox3), 237, 40, 32, 21},     {CONTROL(ComboBox4), 307, 40, 32, 21},
    {CONTROL(ComboBox5), 167, 40, 32, 21},     {CONTROL(ComboBox6), 272, 40, 32, 21},
    {CONTROL(ComboBox7), 202, 40, 32, 21},     {CONTROL(ComboBox8), 377, 40, 33, 21},
    {CONTROL(LabeledEdit1), 321, 104, 64, 21}, {CONTROL(LabeledEdit2), 321, 160, 63, 21},
    {CONTROL(Label2), 208, 8, 60, 13},         {CONTROL(Image2), 294, 38, 115, 126},
    {CONTROL(Label3), 299, 8, 103, 13},        {CONTROL(Label4), 324, 20, 54, 13},
    {CONTROL(Memo1), 4, 60, 277, 129},         {CONTROL(ComboBox9), 200, 24, 81, 21},
    {CONTROL(Edit1), 329, 168, 44, 21},        {CONTROL(LabeledEdit3), 4, 24, 181, 21},
    {CONTROL(RichEdit1), 55, 10, 302, 176},
};
#undef CONTROL

TEST_F(Win32FormTest, ControlsSitWhereTheLayoutPutsThem) {
    for (const PlaceRow& row : Places) {
        SCOPED_TRACE(row.name);
        const RECT place = PlaceInParent(Hwnd(Form1->*row.control));
        EXPECT_EQ(place.left, row.left);
        EXPECT_EQ(place.top, row.top);
        EXPECT_EQ(place.right - place.left, row.width);
        EXPECT_EQ(place.bottom - place.top, row.height);
    }
    // Captions of labelled edits: 3 pixels above the edit, left-aligned with it.
    const std::pair<TLabeledEdit*, RECT> captions[] = {{Form1->LabeledEdit1, {321, 88, 390, 101}},
                                                       {Form1->LabeledEdit2, {321, 144, 384, 157}},
                                                       {Form1->LabeledEdit3, {4, 8, 137, 21}}};
    for (const auto& [edit, expected] : captions) {
        const RECT place = PlaceInParent(Hwnd(&edit->EditLabel()));
        EXPECT_TRUE(EqualRect(&place, &expected))
            << place.left << "," << place.top << "," << place.right << "," << place.bottom;
    }
}

TEST_F(Win32FormTest, OpensAsDesignedOnTheFirstPageWithFocusOnTheTabs) {
    HWND window = Hwnd(Form1);
    EXPECT_EQ(wintest::Utf8TextOf(window), "Знакомер");
    RECT client, outer;
    GetClientRect(window, &client);
    GetWindowRect(window, &outer);
    EXPECT_EQ(client.right, 425);
    EXPECT_EQ(client.bottom, 225);
    EXPECT_EQ(outer.left, 275);
    EXPECT_EQ(outer.top, 166);
    EXPECT_FALSE(GetWindowLongW(window, GWL_STYLE) & WS_MAXIMIZEBOX);
    EXPECT_TRUE(GetWindowLongW(window, GWL_STYLE) & WS_MINIMIZEBOX);
    EXPECT_EQ(Form1->PageControl1->TabIndex(), 0);
    EXPECT_EQ(GetFocus(), Hwnd(Form1->PageControl1));
}

TEST_F(Win32FormTest, ShowsTheInitialTextsChoicesAndFonts) {
    HWND tabs = Hwnd(Form1->PageControl1);
    EXPECT_EQ(TabText(tabs, 0), L"Семисегментный индикатор");
    EXPECT_EQ(TabText(tabs, 1), L"ЖК (HD44780) индикатор");
    EXPECT_EQ(TabText(tabs, 2), L" Справка  ");
    EXPECT_EQ(wintest::Utf8TextOf(Hwnd(Form1->Label1)), "a   b   c   d    e    f    g    .");
    const LOGFONTW letters = FontOf(Hwnd(Form1->Label1));
    EXPECT_EQ(letters.lfHeight, -27);
    EXPECT_EQ(letters.lfWeight, FW_BOLD);
    for (const TControl* control :
         std::vector<const TControl*>{Form1->PageControl1, Form1->Label2, Form1->Memo1}) {
        const LOGFONTW font = FontOf(Hwnd(control));
        EXPECT_EQ(font.lfHeight, -11);
        EXPECT_EQ(font.lfWeight, FW_BOLD) << "controls on the pages inherit the bold font";
    }

    const std::vector<HWND> buttons = RadioButtons();
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(wintest::Utf8TextOf(buttons[0]), "Двоичная");
    EXPECT_EQ(wintest::Utf8TextOf(buttons[1]), "Десятичная");
    EXPECT_EQ(wintest::Utf8TextOf(buttons[2]), "Шестнад-чная");
    EXPECT_EQ(SendMessageW(buttons[0], BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(Form1->RadioGroup1->ItemIndex(), 0);

    const TComboBox* selectors[] = {Form1->ComboBox1, Form1->ComboBox2, Form1->ComboBox3,
                                    Form1->ComboBox4, Form1->ComboBox5, Form1->ComboBox6,
                                    Form1->ComboBox7, Form1->ComboBox8};
    for (int slot = 0; slot < 8; ++slot) {
        SCOPED_TRACE(slot);
        HWND combo = Hwnd(selectors[slot]);
        ASSERT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 8);
        for (int item = 0; item < 8; ++item)
            EXPECT_EQ(ItemText(combo, item), std::to_wstring(item));
        const int initial = core::InitialSlotBits[static_cast<std::size_t>(slot)];
        EXPECT_EQ(selectors[slot]->ItemIndex(), initial);
        EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), initial);
        EXPECT_EQ(Shown(selectors[slot]), std::to_string(initial));
        EXPECT_EQ(HintOf(combo), L"Номер порта");
    }
    HWND lineLength = Hwnd(Form1->ComboBox9);
    ASSERT_EQ(SendMessageW(lineLength, CB_GETCOUNT, 0, 0), 6);
    EXPECT_EQ(Shown(Form1->ComboBox9), "8");
    EXPECT_EQ(Form1->ComboBox9->ItemIndex(), 0);
    EXPECT_EQ(HintOf(lineLength), L"") << "no hint where none is set";

    EXPECT_EQ(wintest::Utf8TextOf(Hwnd(&Form1->LabeledEdit1->EditLabel())), "Общ. катод");
    EXPECT_EQ(wintest::Utf8TextOf(Hwnd(&Form1->LabeledEdit2->EditLabel())), "Общ. анод");
    EXPECT_EQ(wintest::Utf8TextOf(Hwnd(&Form1->LabeledEdit3->EditLabel())), "Набор символов ЖКИ");
    EXPECT_EQ(Shown(Form1->LabeledEdit3), "");
    EXPECT_EQ(Shown(Form1->Edit1), "");
    EXPECT_EQ(Shown(Form1->Memo1), "");
    EXPECT_EQ(wintest::Utf8TextOf(Hwnd(Form1->Label2)), "Символов");
    EXPECT_EQ(wintest::Utf8TextOf(Hwnd(Form1->Label3)), "Дополнительные");
    EXPECT_EQ(wintest::Utf8TextOf(Hwnd(Form1->Label4)), "символы");
}

namespace {

bool IsInstalled(const wchar_t* face) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(wanted.lfFaceName, face, LF_FACESIZE);
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(
        screen, &wanted,
        [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM data) {
            *reinterpret_cast<bool*>(data) = true;
            return 0;
        },
        reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

// The face a control's text is drawn in.
std::wstring DrawnFace(HWND hwnd) {
    HDC dc = GetDC(hwnd);
    HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)));
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    SelectObject(dc, previous);
    ReleaseDC(hwnd, dc);
    return face;
}

} // namespace

// Drawn in the faces the layout names, or where those are missing (as under
// Wine) in faces with their metrics, so that every caption fits the place
// made for it (fonts-liberation is installed with the program).
TEST_F(Win32FormTest, FontsResolveToTheNamedOrMetricCompatibleFaces) {
    const std::wstring serif =
        IsInstalled(L"Times New Roman") ? L"Times New Roman" : L"Liberation Serif";
    const std::wstring sans = IsInstalled(L"MS Sans Serif") ? L"MS Sans Serif" : L"Liberation Sans";
    EXPECT_EQ(DrawnFace(Hwnd(Form1->Label1)), serif);
    EXPECT_EQ(DrawnFace(Hwnd(Form1->Label2)), sans);
    EXPECT_EQ(DrawnFace(Hwnd(Form1->PageControl1)), sans);
}

// The letters above the selectors are drawn green on the page.
TEST_F(Win32FormTest, SegmentLettersAreGreen) {
    const wintest::Shown letters = Picture(Form1->Label1);
    int green = 0, black = 0;
    for (TColor pixel : letters.pixels) {
        green += pixel == clGreen ? 1 : 0;
        black += pixel == clBlack ? 1 : 0;
    }
    EXPECT_GT(green, 200);
    EXPECT_EQ(black, 0);
}

TEST_F(Win32FormTest, HelpPageHoldsTwelveLinesThatCannotBeEdited) {
    const std::wstring expected = L"                Семисегментный индикатор.\r\n"
                                  L"1) Задайте номер порта для каждого сегмента.\r\n"
                                  L"2) Установите систему исчисления.\r\n"
                                  L"3) Кликая на сегменты задайте нужный символ.\r\n"
                                  L"\r\n"
                                  L"                   ЖК (HD44780) индикатор.\r\n"
                                  L"1) Выберите количество символов в строке.\r\n"
                                  L"2) В окне \"Набор символов ЖКИ\" введите необ-\r\n"
                                  L"ходимые слова или буквы.\r\n"
                                  L"3) Если нужно кликните на дополнительный сим-\r\n"
                                  L"вол. Внизу в окне появится его код.\r\n";
    HWND help = Hwnd(Form1->RichEdit1);
    EXPECT_EQ(wintest::TextOf(help), expected);
    EXPECT_FALSE(IsWindowEnabled(help));
    ShowPage(2);
    wintest::Click(help, {100, 30});
    wintest::Type("x");
    wintest::Key(VK_DELETE);
    EXPECT_EQ(wintest::TextOf(help), expected);
    EXPECT_NE(GetFocus(), help);
    // In the font of the pages, bold.
    CHARFORMAT2W format{};
    format.cbSize = sizeof(format);
    SendMessageW(help, EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
    EXPECT_EQ(std::wstring(format.szFaceName),
              IsInstalled(L"MS Sans Serif") ? L"MS Sans Serif" : L"Liberation Sans");
    EXPECT_TRUE(format.dwEffects & CFE_BOLD);
}

TEST_F(Win32FormTest, TabWalksTheControlsOfEachPageInTabOrder) {
    const std::vector<HWND> firstPage{
        RadioButtons().at(0),      Field(Form1->ComboBox1),   Field(Form1->ComboBox2),
        Field(Form1->ComboBox3),   Field(Form1->ComboBox4),   Field(Form1->ComboBox5),
        Field(Form1->ComboBox6),   Field(Form1->ComboBox7),   Field(Form1->ComboBox8),
        Hwnd(Form1->LabeledEdit1), Hwnd(Form1->LabeledEdit2), Hwnd(Form1->PageControl1),
    };
    for (std::size_t i = 0; i < firstPage.size(); ++i) {
        wintest::Key(VK_TAB);
        ASSERT_EQ(GetFocus(), firstPage[i]) << "stop " << i;
    }

    ShowPage(1);
    SetFocus(Hwnd(Form1->PageControl1));
    for (HWND expected : {Hwnd(Form1->Memo1), Field(Form1->ComboBox9), Hwnd(Form1->Edit1),
                          Hwnd(Form1->LabeledEdit3), Hwnd(Form1->PageControl1)}) {
        wintest::Key(VK_TAB);
        EXPECT_EQ(GetFocus(), expected);
    }
    // The help page holds nothing to stop at: Tab stays on the tabs.
    ShowPage(2);
    SetFocus(Hwnd(Form1->PageControl1));
    wintest::Key(VK_TAB);
    EXPECT_EQ(GetFocus(), Hwnd(Form1->PageControl1));
}

TEST_F(Win32FormTest, RefusesAnotherSize) {
    HWND window = Hwnd(Form1);
    RECT outer;
    GetWindowRect(window, &outer);
    const LONG width = outer.right - outer.left, height = outer.bottom - outer.top;
    SetWindowPos(window, nullptr, 0, 0, 600, 400, SWP_NOMOVE | SWP_NOZORDER);
    wintest::Pump();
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
