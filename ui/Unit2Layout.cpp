// The display window's layout: its components in order, with their texts
// and initial choices. Places are pixels at 96 dpi; those that follow the
// window's size are set by FormResize.

#include "ui/Unit2.h"

#include "core/DisplayGeometry.h"

#include <string>

using namespace platform;

namespace {

const TFont WindowFont{"MS Sans Serif", -11, false, clWindowText};

// The two kinds of 16x1 told apart by how they are built.
String GeometryCaption(const core::TDisplayGeometry& geometry) {
    if (geometry.name == "16x1")
        return "16x1 (две половины)";
    if (geometry.name == "16x1-one-piece")
        return "16x1 (цельная)";
    return String(geometry.name);
}

template <class Control> Control* Placed(Control* control, TControl* parent) {
    control->SetParent(parent);
    return control;
}

TLabeledEdit* LabeledEdit(TForm2* form, const char* caption, int labelWidth, int tabOrder) {
    auto* edit = Placed(new TLabeledEdit(form), form);
    edit->EditLabel().SetCaption(caption);
    edit->SetLabelSize(labelWidth, 13);
    edit->SetTabOrder(tabOrder);
    return edit;
}

TMemo* Output(TForm2* form, int tabOrder) {
    auto* memo = Placed(new TMemo(form), form);
    // Lines of code are copied as they are: they scroll rather than wrap.
    memo->SetWordWrap(false);
    memo->SetScrollBars(TScrollStyle::ssBoth);
    memo->SetReadOnly(true);
    memo->SetTabOrder(tabOrder);
    return memo;
}

} // namespace

TForm2::TForm2(TComponent* owner) : TForm(owner) {
    SetCaption("Дисплей");
    SetBounds(40, 60, 948, 560);
    SetMinClientSize(948, 500);
    SetHideOnClose(true);
    SetFont(WindowFont);
    OnResize = [this](TObject* sender) { FormResize(sender); };

    Label1 = Placed(new TLabel(this), this);
    Label1->SetCaption("Знакогенератор");
    ComboBox1 = Placed(new TComboBox(this), this);
    for (const char* rom :
         {"Русский (HD44780 с кириллицей)", "A00 (японский)", "A02 (европейский)"})
        ComboBox1->Items().Add(rom);
    ComboBox1->SetItemIndex(0);
    ComboBox1->SetTabOrder(0);

    Label2 = Placed(new TLabel(this), this);
    Label2->SetCaption("Размер");
    ComboBox2 = Placed(new TComboBox(this), this);
    for (const core::TDisplayGeometry& geometry : core::DisplayGeometries)
        ComboBox2->Items().Add(GeometryCaption(geometry));
    ComboBox2->SetItemIndex(static_cast<int>(core::DefaultGeometryIndex));
    ComboBox2->SetTabOrder(1);

    LabeledEdit1 = LabeledEdit(this, "Адреса строк", 100, 2);

    const char* const lineCaptions[] = {"Строка 1", "Строка 2", "Строка 3", "Строка 4"};
    TLabeledEdit** lines[] = {&LabeledEdit2, &LabeledEdit3, &LabeledEdit4, &LabeledEdit5};
    for (int line = 0; line < 4; ++line) {
        TLabeledEdit* edit = *lines[line] = LabeledEdit(this, lineCaptions[line], 60, 3 + line);
        // What the LCD page's entry takes, and told as it is; and the
        // characters named for the glyph page's glyphs.
        edit->SetCharFilter([this](char32_t c) { return TakesInLine(c); });
        edit->OnRefuse = [this, edit](TObject*, const String& refused) {
            LineEditRefuse(*edit, refused);
        };
    }

    LabeledEdit6 = LabeledEdit(this, "Знаки своих символов 0-7", 160, 7);
    LabeledEdit6->SetHint("Первый знак показывает свой символ 0 страницы «Свои символы», "
                          "второй - символ 1, и так до 8 знаков; пробел - символ не используется");
    LabeledEdit6->SetShowHint(true);

    Image1 = Placed(new TImage(this), this);
    Image1->OnClick = [this](TObject* sender) { Image1Click(sender); };

    Label3 = Placed(new TLabel(this), this);

    Memo1 = Placed(new TMemo(this), this);
    Memo1->SetWordWrap(true);
    Memo1->SetScrollBars(TScrollStyle::ssVertical);
    Memo1->SetReadOnly(true);
    Memo1->SetTabOrder(8);

    Label4 = Placed(new TLabel(this), this);
    Label4->SetCaption("Команды и данные (C)");
    Memo2 = Output(this, 9);
    Label5 = Placed(new TLabel(this), this);
    Label5->SetCaption("Библиотека LiquidCrystal (Arduino)");
    Memo3 = Output(this, 10);

    FormResize(this);
}
