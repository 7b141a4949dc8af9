// The window's layout: every component with its place, size, texts and
// initial choice. Places are pixels at 96 dpi, relative to the parent.

#include "ui/Unit1.h"

#include "platform/FontSubstitution.h"

#include <array>
#include <string>
#include <utility>

using namespace platform;

namespace {

// The layout is designed with the classic Windows faces. Where those are
// missing, Liberation's faces have the same metrics, so captions fit the
// places made for them.
constexpr std::array<std::pair<const char*, const char*>, 2> FontSubstitutes{{
    {"MS Sans Serif", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
}};

const TFont WindowFont{"MS Sans Serif", -11, false, clWindowText};
const TFont PageFont{"MS Sans Serif", -11, true, clWindowText};
const TFont SegmentLetterFont{"Times New Roman", -27, true, clGreen};

// The port-bit selectors by segment slot: each sits under its letter in Label1
// and starts on the slot's bit of core::InitialSlotBits.
struct TSelectorPlace {
    int left, width;
};
// clang-format off
constexpr std::array<TSelectorPlace, core::SegmentSlotCount> SelectorPlaces{{
    // left width      slot segment
    {132, 32},      //  0    a
    {342, 32},      //  1    g
    {237, 32},      //  2    d
    {307, 32},      //  3    f
    {167, 32},      //  4    b
    {272, 32},      //  5    e
    {202, 32},      //  6    c
    {377, 33},      //  7    dp
}};
// clang-format on
constexpr int SelectorTop = 40, SelectorHeight = 21;

constexpr std::array<const char*, 12> HelpLines{
    "                Семисегментный индикатор.",
    "1) Задайте номер порта для каждого сегмента.",
    "2) Установите систему исчисления.",
    "3) Кликая на сегменты задайте нужный символ.",
    "",
    "                   ЖК (HD44780) индикатор.",
    "1) Выберите количество символов в строке.",
    "2) В окне \"Набор символов ЖКИ\" введите необ-",
    "ходимые слова или буквы.",
    "3) Если нужно кликните на дополнительный сим-",
    "вол. Внизу в окне появится его код.",
    "",
};

template <class Control>
Control* Place(Control* control, TControl* parent, int left, int top, int width, int height) {
    control->SetParent(parent);
    control->SetBounds(left, top, width, height);
    return control;
}

TComboBox* Selector(TForm1* form, TTabSheet* sheet, int slot, int tabOrder) {
    const TSelectorPlace& place = SelectorPlaces[static_cast<std::size_t>(slot)];
    auto* selector =
        Place(new TComboBox(form), sheet, place.left, SelectorTop, place.width, SelectorHeight);
    for (char digit = '0'; digit <= '7'; ++digit)
        selector->Items().Add(String(1, digit));
    selector->SetItemIndex(core::InitialSlotBits[static_cast<std::size_t>(slot)]);
    selector->SetHint("Номер порта");
    selector->SetShowHint(true);
    selector->SetTabOrder(tabOrder);
    return selector;
}

TLabeledEdit* LabeledEdit(TForm1* form, TTabSheet* sheet, int left, int top, int width,
                          const char* caption, int labelWidth, int tabOrder) {
    auto* edit = Place(new TLabeledEdit(form), sheet, left, top, width, 21);
    edit->EditLabel().SetCaption(caption);
    edit->SetLabelSize(labelWidth, 13);
    edit->SetTabOrder(tabOrder);
    return edit;
}

} // namespace

TForm1::TForm1(TComponent* owner) : TForm(owner) {
    for (const auto& [face, substitute] : FontSubstitutes)
        SubstituteFont(face, substitute);
    SetCaption("Знакомер");
    SetBounds(275, 166, 433, 259);
    SetAutoSize(true);
    SetMaximizeBox(false);
    SetFont(WindowFont);
    OnActivate = [this](TObject* sender) { FormCreate(sender); };

    PageControl1 = Place(new TPageControl(this), this, 0, 0, 425, 225);
    PageControl1->SetFont(PageFont);

    TabSheet1 = new TTabSheet(this);
    TabSheet1->SetPageControl(PageControl1);
    TabSheet1->SetCaption("Семисегментный индикатор");

    Image1 = Place(new TImage(this), TabSheet1, 0, 0, 129, 193);
    Image1->SetShowHint(false);
    Image1->OnClick = [this](TObject* sender) { Image1Click(sender); };

    Label1 = Place(new TLabel(this), TabSheet1, 132, 0, 272, 31);
    Label1->SetCaption("a   b   c   d    e    f    g    .");
    Label1->SetFont(SegmentLetterFont);

    RadioGroup1 = Place(new TRadioGroup(this), TabSheet1, 144, 88, 141, 97);
    RadioGroup1->SetCaption("Система исчисления");
    for (const char* item : {"Двоичная", "Десятичная", "Шестнад-чная"})
        RadioGroup1->Items().Add(item);
    RadioGroup1->SetItemIndex(0);
    RadioGroup1->SetTabOrder(0);

    ComboBox1 = Selector(this, TabSheet1, 0, 1);
    ComboBox2 = Selector(this, TabSheet1, 1, 2);
    ComboBox3 = Selector(this, TabSheet1, 2, 3);
    ComboBox4 = Selector(this, TabSheet1, 3, 4);
    ComboBox5 = Selector(this, TabSheet1, 4, 5);
    ComboBox6 = Selector(this, TabSheet1, 5, 6);
    ComboBox7 = Selector(this, TabSheet1, 6, 7);
    ComboBox8 = Selector(this, TabSheet1, 7, 8);

    LabeledEdit1 = LabeledEdit(this, TabSheet1, 321, 104, 64, "Общ. катод", 69, 9);
    LabeledEdit2 = LabeledEdit(this, TabSheet1, 321, 160, 63, "Общ. анод", 63, 10);
    // Outputs, for the user to select and copy: the refresh rewrites them, and
    // whatever the user typed or pasted there would only cost the refresh.
    LabeledEdit1->SetReadOnly(true);
    LabeledEdit2->SetReadOnly(true);

    TabSheet2 = new TTabSheet(this);
    TabSheet2->SetPageControl(PageControl1);
    TabSheet2->SetCaption("ЖК (HD44780) индикатор");

    Label2 = Place(new TLabel(this), TabSheet2, 208, 8, 60, 13);
    Label2->SetCaption("Символов");

    Image2 = Place(new TImage(this), TabSheet2, 294, 38, 115, 126);
    const core::TGlyphPicture glyphs = core::TExtraGlyphTable::GlyphPicture();
    Image2->LoadPicture(core::TGlyphPicture::Width, core::TGlyphPicture::Height, glyphs.rgb);
    Image2->OnClick = [this](TObject* sender) { Image2Click(sender); };

    Label3 = Place(new TLabel(this), TabSheet2, 299, 8, 103, 13);
    Label3->SetCaption("Дополнительные");
    Label4 = Place(new TLabel(this), TabSheet2, 324, 20, 54, 13);
    Label4->SetCaption("символы");

    Memo1 = Place(new TMemo(this), TabSheet2, 4, 60, 277, 129);
    Memo1->SetWordWrap(true);
    Memo1->SetScrollBars(TScrollStyle::ssNone);
    Memo1->SetTabOrder(0);
    Memo1->SetReadOnly(true);

    ComboBox9 = Place(new TComboBox(this), TabSheet2, 200, 24, 81, 21);
    for (int length : core::LineLengths)
        ComboBox9->Items().Add(std::to_string(length));
    ComboBox9->SetItemIndex(0);
    ComboBox9->SetTabOrder(1);

    Edit1 = Place(new TEdit(this), TabSheet2, 329, 168, 44, 21);
    Edit1->SetTabOrder(2);
    // The code of the glyph last clicked: typing there would show a code no
    // glyph has until the next click.
    Edit1->SetReadOnly(true);

    LabeledEdit3 = LabeledEdit(this, TabSheet2, 4, 24, 181, "Набор символов ЖКИ", 133, 3);
    // Limited from the start, and to the characters the display shows as
    // themselves: any other would reach the LCD as a code it shows otherwise.
    LabeledEdit3->SetMaxLength(LineLength);
    LabeledEdit3->SetCharFilter(core::IsShownAsItself);
    LabeledEdit3->OnRefuse = [this](TObject* sender, const String& refused) {
        LabeledEdit3Refuse(sender, refused);
    };

    TabSheet3 = new TTabSheet(this);
    TabSheet3->SetPageControl(PageControl1);
    TabSheet3->SetCaption(" Справка  ");

    RichEdit1 = Place(new TRichEdit(this), TabSheet3, 55, 10, 302, 176);
    RichEdit1->SetWordWrap(true);
    RichEdit1->SetScrollBars(TScrollStyle::ssNone);
    RichEdit1->SetEnabled(false);
    RichEdit1->SetTabOrder(0);
    for (const char* line : HelpLines)
        RichEdit1->Lines().Add(line);

    XPManifest1 = new TXPManifest(this);

    Timer1 = new TTimer(this);
    Timer1->SetInterval(100);
    Timer1->SetEnabled(true);
    Timer1->OnTimer = [this](TObject* sender) { Timer1Timer(sender); };

    // The glyph page comes after the 28 components of the first three pages,
    // so that they keep their positions.
    TabSheet4 = new TTabSheet(this);
    TabSheet4->SetPageControl(PageControl1);
    TabSheet4->SetCaption("Свои символы");

    Image3 = Place(new TImage(this), TabSheet4, 4, 4, 101, 161);
    Image3->OnClick = [this](TObject* sender) { Image3Click(sender); };

    Label5 = Place(new TLabel(this), TabSheet4, 112, 8, 66, 13);
    Label5->SetCaption("Знакоместо");

    ComboBox10 = Place(new TComboBox(this), TabSheet4, 180, 4, 40, 21);
    for (char digit = '0'; digit <= '7'; ++digit)
        ComboBox10->Items().Add(String(1, digit));
    ComboBox10->SetItemIndex(0);
    ComboBox10->SetTabOrder(0);

    Button1 = Place(new TButton(this), TabSheet4, 228, 3, 76, 23);
    Button1->SetCaption("Очистить");
    Button1->SetTabOrder(1);
    Button1->OnClick = [this](TObject* sender) { Button1Click(sender); };

    Button2 = Place(new TButton(this), TabSheet4, 310, 3, 104, 23);
    Button2->SetCaption("Инвертировать");
    Button2->SetTabOrder(2);
    Button2->OnClick = [this](TObject* sender) { Button2Click(sender); };

    Image4 = Place(new TImage(this), TabSheet4, 112, 32, 153, 29);
    Image4->OnClick = [this](TObject* sender) { Image4Click(sender); };

    LabeledEdit4 = LabeledEdit(this, TabSheet4, 112, 82, 302, "Байты знакоместа", 110, 3);
    LabeledEdit4->SetReadOnly(true);

    // The C array of all 8 glyphs: its lines are wider than the room beside
    // the editor, so they scroll rather than wrap, and copy as they are.
    Memo2 = Place(new TMemo(this), TabSheet4, 112, 108, 302, 85);
    Memo2->SetWordWrap(false);
    Memo2->SetScrollBars(TScrollStyle::ssBoth);
    Memo2->SetTabOrder(4);
    Memo2->SetReadOnly(true);
    DrawCgramPage(*this);

    // The display window's buttons, one on each page it starts from, in the
    // room their layouts leave.
    Button3 = Place(new TButton(this), TabSheet2, 140, 1, 64, 21);
    Button4 = Place(new TButton(this), TabSheet4, 300, 35, 114, 23);
    for (TButton* button : {Button3, Button4}) {
        button->SetCaption("Дисплей");
        button->SetHint("Весь дисплей, точка в точку, и байты для него (F2)");
        button->SetShowHint(true);
        button->OnClick = [this](TObject* sender) { Button3Click(sender); };
    }
    Button3->SetTabOrder(4);
    Button4->SetTabOrder(5);
    SetFunctionKey(2, [this](TObject* sender) { Button3Click(sender); });

    PageControl1->SetTabIndex(0);
}
