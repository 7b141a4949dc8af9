#include "ui/Unit1.h"

#include "core/Cp1251.h"
#include "core/UnseenCharacter.h"
#include "core/Utf8.h"
#include "platform/Cursor.h"
#include "ui/SegmentGeometry.h"
#include "ui/Unit2.h"

using namespace platform;

namespace {

constexpr int FirstSelectorPosition = 5; // ComboBox1 among the form's components
enum Page { SevenSegmentPage = 0, LcdPage = 1, CgramPage = 3 };

constexpr TColor LitColor = RGB(0, 180, 0); // a lit segment, and a lit dot of the editor

// The line length of the item chosen at start ("8"), so that the entry is
// limited from the first moment, even if the chooser shows no item at the
// first refresh of its page.
int InitialLineLength() {
    return core::TLcdTextEncoder::LineLengthFor(0, 0);
}

// The editor: dot (column c, row r) is the square from (20c, 20r) to
// (20c + 20, 20r + 20), its outline the black grid line it shares with its
// neighbours; the picture is 101 by 161, so the last lines are x = 100 and y = 160.
constexpr int DotPitch = 20;

// The small glyphs: slot s is the cell from (19s, 0) to (19s + 19, 28) on the
// grid, each lit dot a black 2 by 2 square 3 pixels from the next, as in the
// picture of extra glyphs. The picture is 153 by 29.
constexpr int SlotCellWidth = 19, SlotCellHeight = 28;
constexpr int SlotsWidth = SlotCellWidth * static_cast<int>(core::CgramSlotCount) + 1;
constexpr int SlotsHeight = SlotCellHeight + 1;

// Strictly between two grid lines: the index of the cell of `pitch` pixels
// under `at`, or -1 on a line or outside the `count` cells.
int CellAt(int at, int pitch, std::size_t count) {
    if (at <= 0 || at >= pitch * static_cast<int>(count) || at % pitch == 0)
        return -1;
    return at / pitch;
}

bool DotLit(const core::TGlyphRows& rows, std::size_t column, std::size_t row) {
    return (rows[row] >> (core::GlyphColumnCount - 1 - column)) & 1u;
}

void DrawDot(TCanvas& canvas, std::size_t column, std::size_t row, bool lit) {
    const int left = DotPitch * static_cast<int>(column), top = DotPitch * static_cast<int>(row);
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = lit ? LitColor : clWhite;
    canvas.Rectangle(left, top, left + DotPitch + 1, top + DotPitch + 1);
}

// The chosen slot's glyph, every dot.
void DrawEditor(TImage& editor) {
    TCanvas& canvas = editor.Canvas();
    const core::TGlyphRows& rows = CgramGlyphs[static_cast<std::size_t>(CgramSlot)];
    for (std::size_t row = 0; row < core::GlyphRowCount; ++row)
        for (std::size_t column = 0; column < core::GlyphColumnCount; ++column)
            DrawDot(canvas, column, row, DotLit(rows, column, row));
}

// The inside of one slot's cell, its dots on white; the grid is left as it is.
void DrawSlotGlyph(TImage& slots, std::size_t slot) {
    TCanvas& canvas = slots.Canvas();
    const int left = SlotCellWidth * static_cast<int>(slot);
    canvas.Pen.Color = clWhite;
    canvas.Brush.Color = clWhite;
    canvas.Rectangle(left + 1, 1, left + SlotCellWidth, SlotCellHeight);
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = clBlack;
    for (std::size_t row = 0; row < core::GlyphRowCount; ++row)
        for (std::size_t column = 0; column < core::GlyphColumnCount; ++column)
            if (DotLit(CgramGlyphs[slot], column, row)) {
                const int x = left + 3 + 3 * static_cast<int>(column);
                const int y = 3 + 3 * static_cast<int>(row);
                canvas.Rectangle(x, y, x + 2, y + 2);
            }
}

// The grid in black, then the chosen slot's cell outlined in red. The grid
// lines, end points left out, cover exactly the grid pixels, so they wipe out
// the previous frame; the frame's four lines together cover its whole outline.
void DrawSlotFrame(TImage& slots) {
    TCanvas& canvas = slots.Canvas();
    canvas.Pen.Color = clBlack;
    for (std::size_t i = 0; i <= core::CgramSlotCount; ++i) {
        canvas.MoveTo(SlotCellWidth * static_cast<int>(i), 0);
        canvas.LineTo(SlotCellWidth * static_cast<int>(i), SlotsHeight);
    }
    for (const int y : {0, SlotCellHeight}) {
        canvas.MoveTo(0, y);
        canvas.LineTo(SlotsWidth, y);
    }
    const int x0 = SlotCellWidth * CgramSlot, x1 = x0 + SlotCellWidth;
    canvas.Pen.Color = clRed;
    canvas.MoveTo(x0, 0);
    canvas.LineTo(x1, 0);
    canvas.LineTo(x1, SlotCellHeight);
    canvas.LineTo(x0, SlotCellHeight);
    canvas.LineTo(x0, 0);
}

// The chosen slot's glyph changed: the editor and its small picture show it.
void ShowChangedGlyph(TForm1& form) {
    DrawEditor(*form.Image3);
    DrawSlotGlyph(*form.Image4, static_cast<std::size_t>(CgramSlot));
}

// Another slot is edited: the editor shows its glyph, the small glyphs frame it.
void ChooseSlot(TForm1& form, int slot) {
    CgramSlot = slot;
    DrawEditor(*form.Image3);
    DrawSlotFrame(*form.Image4);
}

} // namespace

// A notice shows a character itself, or its number where it would show as
// nothing: a control code, a space other than the plain one, a format
// character, a lone combining mark.
String RefusedCharacterName(const String& refused) {
    std::size_t position = 0;
    const std::optional<char32_t> first = core::utf8::DecodeNext(refused, position);
    if (!first)
        return refused;
    const char32_t c = *first;
    if (!core::IsUnseen(c))
        return refused;
    constexpr char Digits[] = "0123456789ABCDEF";
    String name = "U+";
    for (int shift = 12; shift >= 0; shift -= 4)
        name += Digits[(c >> shift) & 0xF];
    return name;
}

TForm1* Form1 = nullptr;

core::SegmentStates SegmentState{};
core::TSegmentCoder SegmentCoder;
TColor SegmentOnColor = 0;
int LineLength = InitialLineLength();
std::string EntryText;
core::TLcdTextEncoder LcdEncoder;
core::TExtraGlyphTable GlyphTable;
TPoint ClickPoint{};
std::array<core::TGlyphRows, core::CgramSlotCount> CgramGlyphs{};
int CgramSlot = 0;

void ResetUnit1State() {
    SegmentState = {};
    SegmentCoder = {};
    SegmentOnColor = 0;
    LineLength = InitialLineLength();
    EntryText.clear();
    LcdEncoder = {};
    GlyphTable = {};
    ClickPoint = {};
    CgramGlyphs = {};
    CgramSlot = 0;
}

// The pictures of the glyph page as they start: every glyph dark, slot 0 chosen.
void DrawCgramPage(TForm1& form) {
    DrawEditor(*form.Image3);
    for (std::size_t slot = 0; slot < core::CgramSlotCount; ++slot)
        DrawSlotGlyph(*form.Image4, slot);
    DrawSlotFrame(*form.Image4);
}

void TForm1::FormCreate(TObject*) {
    SegmentOnColor = LitColor;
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
    // The display window goes with the pages: its inputs are read at each
    // tick while it is shown, whichever page is.
    if (Form2 && Form2->Visible())
        Form2->Refresh();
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
    if (page == CgramPage) {
        // The chooser is read here, as the other pages' inputs are: a slot
        // typed or picked from its list reaches the editor at this tick.
        const int chosen = ComboBox10->ItemIndex();
        if (chosen >= 0 && chosen < static_cast<int>(core::CgramSlotCount) && chosen != CgramSlot)
            ChooseSlot(*this, chosen);
        LabeledEdit4->SetText(
            core::GlyphInitialiser(CgramGlyphs[static_cast<std::size_t>(CgramSlot)]));
        Memo2->SetText(core::GlyphArray(CgramGlyphs));
    }
}

void TForm1::Button3Click(TObject*) {
    ShowDisplayWindow(this);
}

void TForm1::Image3Click(TObject*) {
    ClickPoint = Image3->ScreenToClient(GetMessagePos());
    const int column = CellAt(ClickPoint.X, DotPitch, core::GlyphColumnCount);
    const int row = CellAt(ClickPoint.Y, DotPitch, core::GlyphRowCount);
    if (column < 0 || row < 0)
        return;
    const auto dotColumn = static_cast<std::size_t>(column), dotRow = static_cast<std::size_t>(row);
    core::TGlyphRows& glyph = CgramGlyphs[static_cast<std::size_t>(CgramSlot)];
    glyph[dotRow] ^= static_cast<std::uint8_t>(1u << (core::GlyphColumnCount - 1 - dotColumn));
    DrawDot(Image3->Canvas(), dotColumn, dotRow, DotLit(glyph, dotColumn, dotRow));
    DrawSlotGlyph(*Image4, static_cast<std::size_t>(CgramSlot));
}

void TForm1::Image4Click(TObject*) {
    ClickPoint = Image4->ScreenToClient(GetMessagePos());
    const int slot = CellAt(ClickPoint.X, SlotCellWidth, core::CgramSlotCount);
    if (slot < 0 || CellAt(ClickPoint.Y, SlotCellHeight, 1) < 0)
        return;
    ComboBox10->SetItemIndex(slot);
    ChooseSlot(*this, slot);
}

void TForm1::Button1Click(TObject*) {
    CgramGlyphs[static_cast<std::size_t>(CgramSlot)] = {};
    ShowChangedGlyph(*this);
}

void TForm1::Button2Click(TObject*) {
    // Only the 5 dots of a row: the display ignores bits 5 to 7.
    for (std::uint8_t& bits : CgramGlyphs[static_cast<std::size_t>(CgramSlot)])
        bits = static_cast<std::uint8_t>(bits ^ 0x1Fu);
    ShowChangedGlyph(*this);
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
