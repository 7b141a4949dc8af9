/*
 * The display window: each refresh gathers the chosen character ROM and size, the typed line
 * addresses, up to four text lines, the characters naming the user's glyphs and the glyph page's
 * CGRAM glyphs, and rebuilds only when these differ from the set built last. Build parses the
 * addresses, plans the display through core::PlanDisplay, and on success draws the dot picture and
 * fills three memos with the CGRAM slots, the command stream and the Arduino calls; on failure it
 * draws a blank display and the reason. The first text line is kept in step with the LCD page's
 * entry both ways, and a cell pointed at by click or caret is described in Label3. All working
 * state sits in one file-level struct, and Form2 is a single window made on first request and
 * forgotten by its destructor.
 */
#include "ui/Unit2.h"

#include "core/DisplayDots.h"
#include "core/DisplayPlan.h"
#include "core/DisplayStream.h"
#include "core/HexByte.h"
#include "core/LcdTextEncoder.h"
#include "core/Utf8.h"
#include "platform/Cursor.h"
#include "ui/Unit1.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using namespace platform;

namespace {

constexpr int Margin = 8;
// Only the picture's top is fixed: its width and height come from each plan, set by ShowPicture.
constexpr int PreviewTop = 144;
// The window is never narrower than the largest display's picture needs.
constexpr int MinClientWidth = 948, MinClientHeight = 500;

// The module drawn in the colours of the most common one, dark dots on a
// yellow-green glass: lit dots near black, unlit ones a shade darker than the
// glass, so printed in grey the text stays black on two light greys.
constexpr TColor GlassColor = RGB(150, 190, 40);
constexpr TColor UnlitDotColor = RGB(132, 170, 30);
constexpr TColor LitDotColor = RGB(30, 40, 20);

// The same spacing draws the picture and maps clicks back to cells in CellAt, so the two agree
// only while both use this one value.
constexpr core::TDotSpacing Spacing{};

// What the window shows was built from these; a tick that finds them
// unchanged builds nothing.
struct TInputs {
    // rom and geometry are indices into core::CharacterRoms and core::DisplayGeometries.
    int rom = 0;
    int geometry = 0;
    String addresses;
    std::array<String, 4> lines;
    String glyphCharacters;
    // A copy of CgramGlyphs, so editing a glyph on the main window's glyph page changes the inputs
    // and forces a rebuild.
    std::array<core::TGlyphRows, core::CgramSlotCount> glyphs{};
    // The defaulted comparison checks every field, so a change in any one of them rebuilds.
    friend bool operator==(const TInputs&, const TInputs&) = default;
};

// The window's working state, alive from start to exit.
struct TDisplayState {
    // Empty until the first build, so the first refresh always builds.
    std::optional<TInputs> built;
    // Starts at -1 so that the first valid size choice differs and fills the address field.
    int geometry = -1; // whose line addresses the field was filled with
    int rom = 0;
    // The display's first line is the LCD page's entry: the text both showed
    // at the last tick, so that whichever changes since is the one taken.
    String sharedLine;
    std::optional<core::TDisplayPlan> plan; // none while the text cannot be shown
    // The cell chosen by click or caret; dropped when a rebuild leaves it outside the new size.
    std::optional<core::TCellPlace> pointed;
    // The line entry with the focus and its caret, as at the last tick.
    int caretLine = -1, caretPosition = -1;
};
TDisplayState State;

// The index is not checked here; Refresh stores only indices it has checked against
// DisplayGeometries.
const core::TDisplayGeometry& Geometry(int index) {
    return core::DisplayGeometries[static_cast<std::size_t>(index)];
}

String Utf8(char32_t c) {
    String text;
    core::utf8::Append(text, c);
    return text;
}

String Hex(std::uint8_t value) {
    return "0x" + core::HexByte(value);
}

String Quoted(char32_t c) {
    return "«" + Utf8(c) + "»";
}

// Joins each line run's address with ", " and no 0x, so a two-run geometry gives "a, b" with each
// as HexByte writes it.
String AddressesOf(const core::TDisplayGeometry& geometry) {
    String text;
    for (const core::TLineRun& run : geometry.Runs())
        text += (text.empty() ? "" : ", ") + core::HexByte(run.address);
    return text;
}

// The line addresses as typed: hexadecimal numbers, with or without 0x,
// apart by commas or spaces. Empty: the geometry's own.
std::optional<std::vector<std::uint8_t>> ParseAddresses(const String& text, String& wrong) {
    // Example: "0x40, 14  80" gives the tokens "0x40", "14" and "80", so the addresses 0x40, 0x14,
    // 0x80; repeated separators are skipped one at a time.
    std::vector<std::uint8_t> addresses;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ',' || text[at] == ' ') {
            ++at;
            continue;
        }
        std::size_t end = text.find_first_of(", ", at);
        if (end == String::npos)
            end = text.size();
        String token = text.substr(at, end - at);
        at = end;
        String digits = token;
        // 0x is stripped only when something follows it, so "0x" alone stays two characters and
        // fails the digit check because of its x.
        if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
            digits = digits.substr(2);
        const bool hex =
            !digits.empty() && digits.size() <= 2 &&
            std::all_of(digits.begin(), digits.end(), [](char c) {
                return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
            });
        if (!hex) {
            // The token as typed, 0x included, so the message quotes what the user sees.
            wrong = token;
            return std::nullopt;
        }
        // One or two hex digits always parse and never exceed 255, so the narrowing keeps the
        // whole value.
        addresses.push_back(static_cast<std::uint8_t>(std::stoi(digits, nullptr, 16)));
    }
    return addresses;
}

String Place(int row, int column) {
    return "строка " + std::to_string(row) + ", столбец " + std::to_string(column);
}

// One message per error kind; rows and columns appear as the error carries them.
String ErrorText(const core::TDisplayError& e) {
    using K = core::TDisplayError::TKind;
    switch (e.kind) {
    case K::TooManyRows:
        return "Строк текста " + std::to_string(e.count) + ", а на дисплее " +
               std::to_string(e.limit);
    case K::LineAddressCount:
        return "Адресов строк " + std::to_string(e.count) + ", а нужно " + std::to_string(e.limit);
    case K::LineAddressRange:
        return "Адрес " + std::to_string(e.row) + " (" + Hex(e.address) +
               ") выходит за строку памяти контроллера";
    case K::LineAddressOverlap:
        return "Адреса " + std::to_string(e.row) + " и " + std::to_string(e.other) +
               " занимают одни и те же ячейки памяти";
    case K::GlyphTwice:
        return "Знак " + Quoted(e.character) + " задан для двух своих символов";
    case K::GlyphOfShownCharacter:
        return "Знак " + Quoted(e.character) +
               " этот индикатор показывает сам: свой символ для него не нужен";
    case K::NotUtf8:
        return "Строка " + std::to_string(e.row) + ": текст не в UTF-8";
    case K::MarkComposesIntoNothing:
        return Place(e.row, e.column) + ": " + Quoted(e.character) + " со знаком " +
               Hex(static_cast<std::uint8_t>(e.mark)) + " не отображается";
    case K::NotShown:
        return Place(e.row, e.column) + ": " + Quoted(e.character) +
               " не отображается этим индикатором";
    // Example: count 22 and limit 20 read "22 знаков, входит 20, на 2 больше".
    case K::RowTooLong:
        return "Строка " + std::to_string(e.row) + ": " + std::to_string(e.count) +
               " знаков, входит " + std::to_string(e.limit) + ", на " +
               std::to_string(e.count - e.limit) + " больше";
    case K::TooManyGlyphs: {
        String text = "Символов CGRAM больше 8 на контроллер, знакоместа не хватило:";
        // The comma goes after every unslotted character but the last, found by comparing
        // addresses with back().
        for (const core::TUnslotted& u : e.unslotted)
            text += " " + Quoted(u.character) + " (" + Place(u.row, u.column) + ")" +
                    (&u == &e.unslotted.back() ? "" : ",");
        return text;
    }
    }
    // Reached only for a kind value the switch does not name.
    return {};
}

// Controllers are prefixed E1, E2 and so on only when there are more than one, e.g. "E1: 0 «x»
// (свой); E2: нет" when the second holds no slot.
String SlotsText(const core::TDisplayPlan& plan) {
    String text;
    for (std::size_t controller = 0; controller < plan.slots.size(); ++controller) {
        if (plan.slots.size() > 1)
            text += (controller ? "; E" : "E") + std::to_string(controller + 1) + ": ";
        const std::vector<core::TSlot>& slots = plan.slots[controller];
        if (slots.empty())
            text += "нет";
        for (std::size_t slot = 0; slot < slots.size(); ++slot)
            text += (slot ? ", " : "") + std::to_string(slot) + " " +
                    Quoted(slots[slot].character) + (slots[slot].user ? " (свой)" : "");
    }
    return "Знакоместа CGRAM: " + text;
}

// Each pixel becomes three bytes, the colour's bits 16-23, 8-15 and 0-7 in that order; a pixel
// neither lit nor unlit gets the glass colour.
std::vector<std::uint8_t> Rgb(const core::TDisplayPicture& picture) {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(picture.pixels.size() * 3);
    for (const core::TDotPixel pixel : picture.pixels) {
        const TColor color = pixel == core::TDotPixel::Lit     ? LitDotColor
                             : pixel == core::TDotPixel::Unlit ? UnlitDotColor
                                                               : GlassColor;
        rgb.push_back(static_cast<std::uint8_t>(color >> 16));
        rgb.push_back(static_cast<std::uint8_t>(color >> 8));
        rgb.push_back(static_cast<std::uint8_t>(color));
    }
    return rgb;
}

void ShowPicture(TForm2& form, const core::TDisplayPlan& plan) {
    const core::TDisplayPicture picture = core::DrawDisplay(plan, Spacing);
    TImage& image = *form.Image1;
    // The image is resized, keeping its place, only when a new size or geometry changes the
    // picture's size.
    if (image.Width() != picture.width || image.Height() != picture.height)
        image.SetBounds(image.Left(), image.Top(), picture.width, picture.height);
    image.LoadPicture(picture.width, picture.height, Rgb(picture));
}

// The user's glyphs: the n-th character of the field names the glyph page's
// glyph n; a space, or the field's end, leaves that glyph out.
std::vector<core::TUserGlyph> UserGlyphs(const TInputs& inputs) {
    // Example: the field "a b" gives glyph 0 to 'a', leaves glyph 1 out and gives glyph 2 to 'b';
    // characters past the eighth are never read, and undecodable text ends the reading.
    std::vector<core::TUserGlyph> glyphs;
    std::size_t at = 0;
    for (std::size_t slot = 0; slot < core::CgramSlotCount && at < inputs.glyphCharacters.size();
         ++slot) {
        const std::optional<char32_t> c = core::utf8::DecodeNext(inputs.glyphCharacters, at);
        if (!c)
            break;
        if (*c != U' ')
            glyphs.push_back({*c, inputs.glyphs[slot]});
    }
    return glyphs;
}

void Build(TForm2& form, const TInputs& inputs) {
    const core::TDisplayGeometry& geometry = Geometry(inputs.geometry);
    core::TDisplayConfig config;
    config.rom = core::CharacterRoms[static_cast<std::size_t>(inputs.rom)];
    config.geometry = geometry;
    String wrong;
    const auto addresses = ParseAddresses(inputs.addresses, wrong);
    // Starts as an error, so that when the addresses fail to parse the plan branch below is not
    // taken.
    std::variant<core::TDisplayPlan, core::TDisplayError> planned = core::TDisplayError{};
    String problem;
    if (!addresses) {
        problem = "Адреса строк: «" + wrong + "» - не шестнадцатеричный адрес";
    } else {
        config.lineAddresses = *addresses;
        config.glyphs = UserGlyphs(inputs);
        // Only as many lines as the geometry has rows reach the planner; the disabled entries'
        // text is ignored.
        const std::vector<String> rows(inputs.lines.begin(), inputs.lines.begin() + geometry.rows);
        planned = core::PlanDisplay(config, rows);
        if (const auto* error = std::get_if<core::TDisplayError>(&planned))
            problem = ErrorText(*error);
    }
    if (const auto* plan = std::get_if<core::TDisplayPlan>(&planned)) {
        // Stored before drawing, so clicks and PointedText read the plan the picture shows.
        State.plan = *plan;
        ShowPicture(form, *plan);
        form.Memo1->SetText(SlotsText(*plan));
        form.Memo2->SetText(core::CommandStreamC(*plan));
        form.Memo3->SetText(core::ArduinoCalls(*plan));
        return;
    }
    // Never a display that shows something else than the text: a blank one,
    // and the reason.
    State.plan.reset();
    // The blank plan keeps the ROM and size but no text, addresses or user glyphs; if even it
    // fails, the old picture stays.
    core::TDisplayConfig blank;
    blank.rom = config.rom;
    blank.geometry = geometry;
    const auto cleared = core::PlanDisplay(blank, {});
    if (const auto* plan = std::get_if<core::TDisplayPlan>(&cleared))
        ShowPicture(form, *plan);
    form.Memo1->SetText(problem);
    form.Memo2->Clear();
    form.Memo3->Clear();
}

// True for empty text; false at the first undecodable byte or the first character the LCD page's
// entry would refuse.
bool TakenByLcdEntry(const String& text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::optional<char32_t> c = core::utf8::DecodeNext(text, at);
        if (!c || !core::IsShownAsItself(*c))
            return false;
    }
    return true;
}

String PointedText() {
    if (!State.plan || !State.pointed)
        return "Щёлкните знакоместо или поставьте курсор в строку: здесь будут его "
               "адрес, код "
               "и символ";
    const core::TDisplayPlan& plan = *State.plan;
    const core::TDisplayCell& cell = plan.Cell(State.pointed->row, State.pointed->column);
    // Row and column are shown counting from 1, while the plan counts from 0.
    String text = Place(State.pointed->row + 1, State.pointed->column + 1);
    if (plan.geometry.controllers > 1)
        text += ", контроллер E" + std::to_string(cell.controller + 1);
    text += ": адрес " + Hex(cell.address) + ", код " + Hex(cell.code);
    // Codes from FirstSlotCode up to, but not including, FirstSlotCode plus CgramSlotCount also
    // name their CGRAM slot.
    if (cell.code >= core::FirstSlotCode && cell.code < core::FirstSlotCode + core::CgramSlotCount)
        text += " (знакоместо " + std::to_string(cell.code - core::FirstSlotCode) + ")";
    text += ", " + (cell.character == U' ' ? String("пробел") : Quoted(cell.character));
    return text;
}

// Keyboard pointing: the caret in a line's entry points at the cell it
// stands before, when it has moved since the last tick.
void FollowCaret(TForm2& form) {
    // Both stay -1 when no enabled line entry has the focus.
    int line = -1, position = -1;
    const std::array<TLabeledEdit*, 4> edits = form.LineEdits();
    for (std::size_t i = 0; i < edits.size(); ++i)
        if (edits[i]->Enabled() && edits[i]->Focused()) {
            line = static_cast<int>(i);
            position = edits[i]->SelStart();
        }
    // An unchanged caret leaves a click's pointing in place; losing the focus records -1 but keeps
    // the pointed cell.
    if (line == State.caretLine && position == State.caretPosition)
        return;
    State.caretLine = line;
    State.caretPosition = position;
    // The caret is clamped to the last column: after 20 characters on a 16-column display it
    // points at column 15.
    if (line >= 0 && State.plan)
        State.pointed =
            core::TCellPlace{line, std::min(position, State.plan->geometry.columns - 1)};
}

} // namespace

TForm2* Form2 = nullptr;

// Form2 is left as it is; only the working state goes back to its start.
void ResetUnit2State() {
    State = {};
}

void ShowDisplayWindow(TComponent* owner) {
    // Made and filled only once; later calls just show the same window.
    if (!Form2) {
        Form2 = new TForm2(owner);
        // Opened with what the pages hold now, not a tick later.
        Form2->Refresh();
    }
    Form2->Show();
}

// Forgetting the pointer makes the next ShowDisplayWindow build a new window rather than use a
// destroyed one.
TForm2::~TForm2() {
    if (Form2 == this)
        Form2 = nullptr;
}

void TForm2::FormResize(TObject*) {
    // Example: at the minimum width of 948, column is (948 - 24) / 2 = 462 and the second column
    // starts at 16 + 462 = 478.
    const int width = std::max(ClientWidth(), MinClientWidth);
    const int height = std::max(ClientHeight(), MinClientHeight);
    const int column = (width - 3 * Margin) / 2, second = 2 * Margin + column;
    Label1->SetBounds(Margin, 8, 200, 13);
    ComboBox1->SetBounds(Margin, 24, 200, 21);
    // The size chooser holds its longest item, "16x1 (две половины)", with room
    // for the wider faces a density may draw it in.
    Label2->SetBounds(216, 8, 150, 13);
    ComboBox2->SetBounds(216, 24, 150, 21);
    LabeledEdit1->SetBounds(374, 24, 130, 21);
    LabeledEdit6->SetBounds(512, 24, 170, 21);
    const std::array<TLabeledEdit*, 4> lines = LineEdits();
    for (std::size_t line = 0; line < lines.size(); ++line)
        lines[line]->SetBounds(line % 2 == 0 ? Margin : second, line < 2 ? 72 : 112, column, 21);
    // Only moved: its size is the picture's, set by ShowPicture.
    Image1->SetBounds(Margin, PreviewTop, Image1->Width(), Image1->Height());
    Label3->SetBounds(Margin, 302, width - 2 * Margin, 13);
    Memo1->SetBounds(Margin, 320, width - 2 * Margin, 36);
    Label4->SetBounds(Margin, 364, column, 13);
    // The two code memos share the bottom and grow with the window's height.
    Memo2->SetBounds(Margin, 380, column, height - 380 - Margin);
    Label5->SetBounds(second, 364, column, 13);
    Memo3->SetBounds(second, 380, column, height - 380 - Margin);
}

void TForm2::Image1Click(TObject*) {
    // The point is taken where the click was released; a point outside every cell leaves the
    // pointing as it was.
    const TPoint at = Image1->ScreenToClient(GetMessagePos());
    if (!State.plan)
        return;
    if (const auto cell = core::CellAt(State.plan->geometry, Spacing, at.X, at.Y)) {
        State.pointed = *cell;
        Label3->SetCaption(PointedText());
    }
}

void TForm2::Refresh() {
    if (Form1) {
        const String& entry = Form1->LabeledEdit3->Text();
        // A change on the LCD page wins, overwriting whatever was typed into the display's first
        // line in the same tick.
        if (entry != State.sharedLine) {
            State.sharedLine = entry;
            LabeledEdit2->SetText(entry);
        } else if (LabeledEdit2->Text() != State.sharedLine &&
                   TakenByLcdEntry(LabeledEdit2->Text())) {
            // A character of a glyph of the user's stays here: the LCD page
            // would send its code and show another character.
            State.sharedLine = LabeledEdit2->Text();
            // sharedLine is set before the copy, so at the next tick both entries equal it and
            // neither is copied again.
            Form1->LabeledEdit3->SetText(State.sharedLine);
        }
    }

    // A chooser that names no item (its text typed over) keeps the last choice.
    if (const int chosen = ComboBox2->ItemIndex();
        chosen >= 0 && chosen < static_cast<int>(core::DisplayGeometries.size()) &&
        chosen != State.geometry) {
        State.geometry = chosen;
        LabeledEdit1->SetText(AddressesOf(Geometry(chosen)));
        const std::array<TLabeledEdit*, 4> lines = LineEdits();
        for (std::size_t line = 0; line < lines.size(); ++line)
            lines[line]->SetEnabled(static_cast<int>(line) < Geometry(chosen).rows);
    }
    if (const int chosen = ComboBox1->ItemIndex();
        chosen >= 0 && chosen < static_cast<int>(core::CharacterRoms.size()))
        State.rom = chosen;

    // In the order of TInputs' fields: ROM, size, addresses, the lines filled below, the glyph
    // characters and the glyphs.
    TInputs inputs{State.rom, State.geometry,       LabeledEdit1->Text(),
                   {},        LabeledEdit6->Text(), CgramGlyphs};
    const std::array<TLabeledEdit*, 4> lines = LineEdits();
    for (std::size_t line = 0; line < lines.size(); ++line)
        inputs.lines[line] = lines[line]->Text();
    const bool rebuild = !State.built || *State.built != inputs;
    if (rebuild) {
        State.built = inputs;
        Build(*this, inputs);
        // Checked against the new plan; after a failed build there is no plan, and PointedText
        // shows its hint instead.
        if (State.pointed && State.plan &&
            (State.pointed->row >= State.plan->geometry.rows ||
             State.pointed->column >= State.plan->geometry.columns))
            State.pointed.reset();
    }
    // After the rebuild, so the caret is clamped against the new plan's columns.
    FollowCaret(*this);
    Label3->SetCaption(PointedText());
}

// Besides what the display shows as itself, any character other than a space named in the glyph
// field is taken; undecodable text there refuses the rest.
bool TForm2::TakesInLine(char32_t c) const {
    if (core::IsShownAsItself(c))
        return true;
    const String& named = LabeledEdit6->Text();
    std::size_t at = 0;
    while (at < named.size()) {
        const std::optional<char32_t> glyph = core::utf8::DecodeNext(named, at);
        if (!glyph)
            return false;
        if (*glyph == c && c != U' ')
            return true;
    }
    return false;
}

void TForm2::LineEditRefuse(TLabeledEdit& edit, const String& refused) {
    // Names the character as RefusedCharacterName does for the LCD page's entry.
    edit.ShowBalloonTip(RefusedCharacterName(refused) + " не отображается этим индикатором");
}
