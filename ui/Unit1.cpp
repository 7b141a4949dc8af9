#include "ui/Unit1.h"

#include "core/Composition.h"
#include "core/Cp1251.h"
#include "core/Utf8.h"
#include "platform/Cursor.h"
#include "ui/SegmentGeometry.h"

using namespace platform;

namespace {

constexpr int FirstSelectorPosition = 5; // ComboBox1 among the form's components
enum Page { SevenSegmentPage = 0, LcdPage = 1 };

// The line length of the item chosen at start ("8"), so that the entry is
// limited from the first moment, even if the chooser shows no item at the
// first refresh of its page.
int InitialLineLength() {
    return core::TLcdTextEncoder::LineLengthFor(0, 0);
}

// A refused character as a notice names it: itself where it can be seen, its
// number where it would show as nothing (a control code, a space other than
// the plain one, a format character, a lone combining mark).
String RefusedCharacterName(const String& refused) {
    std::size_t position = 0;
    const std::optional<char32_t> first = core::utf8::DecodeNext(refused, position);
    if (!first)
        return refused;
    const char32_t c = *first;
    const bool unseen = c < 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0xAD || c == 0x1680 ||
                        (c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F) ||
                        (c >= 0x205F && c <= 0x206F) || c == 0x3000 || c == 0xFEFF ||
                        core::IsCombiningMark(c);
    if (!unseen)
        return refused;
    constexpr char Digits[] = "0123456789ABCDEF";
    String name = "U+";
    for (int shift = 12; shift >= 0; shift -= 4)
        name += Digits[(c >> shift) & 0xF];
    return name;
}

} // namespace

TForm1* Form1 = nullptr;

core::SegmentStates SegmentState{};
core::TSegmentCoder SegmentCoder;
TColor SegmentOnColor = 0;
int LineLength = InitialLineLength();
std::string EntryText;
core::TLcdTextEncoder LcdEncoder;
core::TExtraGlyphTable GlyphTable;
TPoint ClickPoint{};

void ResetUnit1State() {
    SegmentState = {};
    SegmentCoder = {};
    SegmentOnColor = 0;
    LineLength = InitialLineLength();
    EntryText.clear();
    LcdEncoder = {};
    GlyphTable = {};
    ClickPoint = {};
}

void TForm1::FormCreate(TObject*) {
    SegmentOnColor = RGB(0, 180, 0);
    TCanvas& canvas = Image1->Canvas();
    for (int slot : ui::SegmentDrawingOrder) {
        const ui::TSegmentRect& r = ui::SegmentRects[static_cast<std::size_t>(slot)];
        canvas.Rectangle(r.left, r.top, r.right, r.bottom);
    }
}

void TForm1::Image1Click(TObject*) {
    // Where the button was released: the pointer may have moved on since.
    ClickPoint = Image1->ScreenToClient(GetMessagePos());
    TCanvas& canvas = Image1->Canvas();
    for (int slot : ui::SegmentDrawingOrder) {
        const ui::TSegmentRect& r = ui::SegmentRects[static_cast<std::size_t>(slot)];
        if (!r.Contains(ClickPoint))
            continue;
        std::uint8_t& state = SegmentState[static_cast<std::size_t>(slot)];
        canvas.Brush.Color = state == 0 ? SegmentOnColor : clWhite;
        canvas.Rectangle(r.left, r.top, r.right, r.bottom);
        state = state == 0 ? 1 : 0;
    }
}

void TForm1::Timer1Timer(TObject*) {
    const int page = PageControl1->TabIndex();
    if (page == SevenSegmentPage) {
        core::SlotBits selectedSlotBit;
        for (int slot = 0; slot < core::SegmentSlotCount; ++slot) {
            TComponent* selector = Components(slot + FirstSelectorPosition);
            // A slot whose component is not a selector takes no part in this refresh.
            selectedSlotBit[static_cast<std::size_t>(slot)] =
                selector && selector->ClassNameIs("TComboBox")
                    ? static_cast<TComboBox*>(selector)->ItemIndex()
                    : -1;
        }
        SegmentCoder.ApplySelectors(SegmentState, selectedSlotBit);

        const int numberSystem = RadioGroup1->ItemIndex();
        const auto cathode = SegmentCoder.FormatCathode(numberSystem);
        const auto anode = SegmentCoder.FormatAnode(numberSystem);
        if (numberSystem == core::NumberSystemBinary) {
            LabeledEdit1->Clear();
            LabeledEdit2->Clear();
            // Digit by digit stays: the text model makes the steps free and keeps the selection.
            for (std::size_t digit = 0; digit < cathode->size(); ++digit) { // bit 7 first
                LabeledEdit1->SetText(LabeledEdit1->Text() + (*cathode)[digit]);
                LabeledEdit2->SetText(LabeledEdit2->Text() + (*anode)[digit]);
            }
        } else if (cathode && anode) {
            LabeledEdit1->SetText(*cathode);
            LabeledEdit2->SetText(*anode);
        }
    }
    if (page == LcdPage) {
        LineLength = core::TLcdTextEncoder::LineLengthFor(ComboBox9->ItemIndex(), LineLength);
        LabeledEdit3->SetMaxLength(LineLength);
        Memo1->Clear();
        if (LabeledEdit3->Text().empty())
            return;
        // The entry takes only characters shown as themselves, all of them in
        // Windows-1251, so the conversion cannot fail.
        const auto entry = core::cp1251::FromUtf8(LabeledEdit3->Text());
        if (!entry)
            return;
        EntryText = *entry;
        const std::string line = LcdEncoder.Encode(EntryText);
        // Entry by entry stays: the text model makes the steps free and keeps the selection.
        constexpr std::size_t entryLength = core::TLcdTextEncoder::EntryLength;
        for (std::size_t start = 0; start < line.size(); start += entryLength)
            Memo1->SetText(Memo1->Text() + core::cp1251::ToUtf8(line.substr(start, entryLength)));
    }
}

void TForm1::Image2Click(TObject*) {
    using core::TExtraGlyphTable;
    ClickPoint = Image2->ScreenToClient(GetMessagePos());
    GlyphTable.HitTest(ClickPoint.X, ClickPoint.Y);
    GlyphTable.Code();

    TCanvas& canvas = Image2->Canvas();
    // The grid lines, end points left out, cover exactly the picture's own grid
    // pixels, so they wipe out the previous frame, corners included.
    canvas.Pen.Color = clBlack;
    constexpr int width = core::TGlyphPicture::Width, height = core::TGlyphPicture::Height;
    for (int i = 0; i <= TExtraGlyphTable::ColumnCount; ++i) {
        canvas.MoveTo(TExtraGlyphTable::CellWidth * i, 0);
        canvas.LineTo(TExtraGlyphTable::CellWidth * i, height);
    }
    for (int i = 0; i <= TExtraGlyphTable::RowCount; ++i) {
        canvas.MoveTo(0, TExtraGlyphTable::CellHeight * i);
        canvas.LineTo(width, TExtraGlyphTable::CellHeight * i);
    }

    // Each line leaves out its end point and the next starts there, so the
    // four cover the whole outline, all corners included.
    const core::TGlyphFrame frame = GlyphTable.Frame();
    canvas.Pen.Color = clRed;
    canvas.MoveTo(frame.x0, frame.y0);
    canvas.LineTo(frame.x1, frame.y0);
    canvas.LineTo(frame.x1, frame.y1);
    canvas.LineTo(frame.x0, frame.y1);
    canvas.LineTo(frame.x0, frame.y0);

    Edit1->SetText(GlyphTable.CodeText());
}

void TForm1::LabeledEdit3Refuse(TObject*, const String& refused) {
    LabeledEdit3->ShowBalloonTip(RefusedCharacterName(refused) +
                                 " не отображается этим индикатором");
}
