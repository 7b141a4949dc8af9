// The anchor for znakomer.exe's start under Wine: the same window written
// directly against Win32, as a Win32 programmer would write it by hand. The
// same components at the same places, with the same fonts and texts: the
// page control with its four pages, the digit, the eight port-bit combo
// boxes, the number-system radio buttons, the labelled edits, the labels,
// the glyph picture, the memo, the help in a rich edit, the editor of the
// display's own glyphs with its slot chooser, buttons, small glyphs and
// their bytes, and the 100 ms refresh. Every window is created once, in its parent, at its place,
// then given its font and text; nothing is parked, moved or created again. The conversions are the
// program's own, from core/.

#include <windows.h>
// After windows.h, which they build on.
#include <commctrl.h>
#include <richedit.h>
#include <windowsx.h>

#include "core/CgramGlyph.h"
#include "core/ExtraGlyphTable.h"
#include "core/LcdTextEncoder.h"
#include "core/SegmentCoder.h"

#include <array>
#include <cwctype>
#include <string>

namespace {

// The client area's size; AdjustWindowRect later grows it to the outer size, so the client is
// exactly 425 by 225 whatever the frame measures.
constexpr int ClientWidth = 425, ClientHeight = 225;
constexpr int WindowLeft = 275, WindowTop = 166;
// Each WM_TIMER from this timer runs Refresh, so the outputs of the visible page trail their
// inputs by at most about 100 ms.
constexpr UINT_PTR RefreshTimer = 1;
constexpr UINT RefreshInterval = 100;
// Without WS_THICKFRAME or WS_MAXIMIZEBOX the window cannot be resized or maximised.
// WS_CLIPCHILDREN keeps the main window's background painting off its children.
constexpr DWORD FixedFrame =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
// LetterColor tints the segment letters' text; LitColor fills lit segments of the digit and lit
// dots in the glyph editor.
constexpr COLORREF LetterColor = RGB(0, 128, 0), LitColor = RGB(0, 180, 0);
// The number of tabs and page windows; TurnPage wraps around modulo this count.
constexpr int PageCount = 4;

// The digit's segments by slot on a picture of 129 by 193, right and bottom
// exclusive, and the order they are drawn in.
struct Segment {
    // A rectangle in picture pixels, in the order Rectangle takes its arguments.
    int left, top, right, bottom;
};
// clang-format off
constexpr std::array<Segment, core::SegmentSlotCount> Segments{{
    {26, 12, 81, 29},   {26, 92, 81, 109},  {26, 172, 81, 189}, {4, 28, 21, 93},      // a g d f
    {86, 28, 103, 93},  {4, 108, 21, 173},  {86, 108, 103, 173}, {108, 172, 125, 189}, // b e c dp
}};
// clang-format on
constexpr std::array<int, core::SegmentSlotCount> DrawingOrder{0, 1, 2, 3, 5, 4, 6, 7};
// The digit picture's size; every segment, the decimal point included (right 125, bottom 189),
// lies inside it.
constexpr int DigitWidth = 129, DigitHeight = 193;

// The editor of the display's own glyphs: dot (column c, row r) is the square
// from (20c, 20r) to (20c + 20, 20r + 20), its outline the black grid line it
// shares with its neighbours, so the picture is 101 by 161.
constexpr int DotPitch = 20;
// The +1 leaves room for the closing grid line at 20 times the count: 5 columns give 20 * 5 + 1 =
// 101.
constexpr int EditorWidth = DotPitch * static_cast<int>(core::GlyphColumnCount) + 1;
constexpr int EditorHeight = DotPitch * static_cast<int>(core::GlyphRowCount) + 1;
// The small glyphs: slot s is the cell from (19s, 0) to (19s + 19, 28) on a
// black grid, each lit dot a black 2 by 2 square 3 pixels from the next; the
// chosen slot's cell outlined in red. The picture is 153 by 29.
constexpr int SlotCellWidth = 19, SlotCellHeight = 28;
// As with the editor: 8 cells of 19 give 152, plus 1 for the last grid line, 153; one row of 28
// plus 1 gives 29.
constexpr int SlotsWidth = SlotCellWidth * static_cast<int>(core::CgramSlotCount) + 1;
constexpr int SlotsHeight = SlotCellHeight + 1;

// Each slot's combo box sits under its letter.
struct SelectorPlace {
    // The combo box's left edge and width on the seven-segment page; its top is always 40 and its
    // height 21.
    int left, width;
};
// Indexed by slot (a g d f b e c dp). Sorted by left edge, a 132, b 167, c 202, d 237, e 272, f
// 307, g 342, dp 377, they step 35 pixels left to right in the order of the letters label.
constexpr std::array<SelectorPlace, core::SegmentSlotCount> SelectorPlaces{
    {{132, 32}, {342, 32}, {237, 32}, {307, 32}, {167, 32}, {272, 32}, {202, 32}, {377, 33}}};

// Lines end in CR LF, the line break the rich edit shows as a new line.
constexpr const wchar_t* HelpText = L"                Семисегментный индикатор.\r\n"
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

// The program's whole state, held in the single global app. wWinMain and the page builders fill in
// the handles before the timer starts; the window procedures and Refresh only read them or the
// model values below.
struct Program {
    HINSTANCE instance = nullptr;
    // font is the default for every child that Child creates; letterFont, larger and serif, is
    // used only for the segment letters.
    HFONT font = nullptr, letterFont = nullptr;
    HWND main = nullptr, tabs = nullptr, tips = nullptr;
    // One child window of the tab control per tab; ShowPage keeps exactly one of them visible.
    std::array<HWND, PageCount> pages{};
    HWND digit = nullptr, letters = nullptr;
    // Binary, decimal and hexadecimal, in that order; Refresh hands the checked one's index to the
    // coder as the number system.
    std::array<HWND, 3> radios{};
    // One combo box per segment slot; its selection, 0 to 7, is the port bit that the slot drives.
    std::array<HWND, core::SegmentSlotCount> selectors{};
    HWND cathode = nullptr, anode = nullptr;
    HWND glyphs = nullptr, memo = nullptr, lineLength = nullptr, code = nullptr, entry = nullptr;
    HWND editor = nullptr, slots = nullptr, slotChooser = nullptr, clear = nullptr,
         invert = nullptr, slotBytes = nullptr, slotArray = nullptr;
    // The edit's own window procedure, saved when EntryProc replaces it; EntryProc passes every
    // message it does not swallow on to it.
    WNDPROC entryProc = nullptr;
    // What the refresh last wrote, so that it writes only what changed.
    std::wstring cathodeShown, anodeShown, memoShown, slotBytesShown, slotArrayShown;

    // Nonzero means the slot is lit. ToggleSegment flips it; PaintDigit and Refresh read it.
    core::SegmentStates segments{};
    core::TSegmentCoder coder;
    core::TLcdTextEncoder encoder;
    core::TExtraGlyphTable glyphTable;
    // Starts at the first line length offered; LineLengthFor takes the combo's index, with this
    // value as its fallback.
    int lineLimit = core::LineLengths[0];
    // A memory DC holding the glyph bitmap for the program's whole life; PickGlyph draws on it and
    // PictureProc copies it to the screen.
    HDC glyphDc = nullptr; // the glyph picture, with the frame of the last pick
    std::array<core::TGlyphRows, core::CgramSlotCount> cgram{}; // every dot dark at start
    int cgramSlot = 0;                                          // the slot in the editor
};
// The one instance, at namespace scope, so the window procedures can reach it without window data.
Program app;

// No code page gives more UTF-16 units than the input has bytes, so text.size() is room enough.
// The resize trims to the count returned, which is 0, and so an empty string, on failure.
std::wstring Widen(const std::string& text, UINT codePage) {
    std::wstring wide(text.size(), L'\0');
    wide.resize(static_cast<std::size_t>(
        MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                            static_cast<int>(wide.size()))));
    return wide;
}

// Three bytes per UTF-16 unit covers the longest multibyte forms; for code page 1251 each unit
// becomes one byte, and the resize trims to what was written.
std::string Narrow(const std::wstring& text, UINT codePage) {
    std::string narrow(text.size() * 3, '\0');
    narrow.resize(static_cast<std::size_t>(
        WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), narrow.data(),
                            static_cast<int>(narrow.size()), nullptr, nullptr)));
    return narrow;
}

// The +1 is room for the terminating null that GetWindowTextW writes; resizing to the returned
// count drops it.
std::wstring TextOf(HWND hwnd) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

// An edit's lines end in CR LF.
std::wstring WithCrLf(const std::string& text) {
    std::wstring lines;
    for (const char c : text) {
        if (c == '\n')
            lines += L'\r';
        lines += static_cast<wchar_t>(static_cast<unsigned char>(c));
    }
    return lines;
}

// Compares with the cached text rather than the control's, so an unchanged output costs no window
// call. Rewriting it on every tick would repaint the edit and reset its selection and scroll ten
// times a second.
void Show(HWND hwnd, std::wstring& shown, const std::wstring& text) {
    if (text == shown)
        return;
    shown = text;
    SetWindowTextW(hwnd, text.c_str());
}

// The layout's faces are the classic Windows ones; where one is missing,
// Liberation's face of the same metrics.
bool Installed(const wchar_t* face) {
    // DEFAULT_CHARSET with a face name enumerates that face in every character set it has.
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(wanted.lfFaceName, face, LF_FACESIZE);
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(
        screen, &wanted,
        [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM data) {
            *reinterpret_cast<bool*>(data) = true;
            // Returning 0 stops the enumeration at the first match; found stays false only if no
            // family of that name exists.
            return 0;
        },
        reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

HFONT MakeFont(const wchar_t* face, const wchar_t* substitute, int height) {
    // The substitute is taken only when the face is missing and the substitute is present: no MS
    // Sans Serif but Liberation Sans gives Liberation Sans; neither installed falls back to the
    // face name and lets GDI map it.
    const wchar_t* chosen = Installed(face) || !Installed(substitute) ? face : substitute;
    // A negative height asks for that character height in pixels, so -11 gives 11-pixel letters;
    // every font here is bold.
    return CreateFontW(height, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                       chosen);
}

// Every child is created visible and gets app.font unless a font is passed; the FALSE in
// WM_SETFONT skips a redraw, since nothing has been painted yet.
HWND Child(HWND parent, const wchar_t* className, const wchar_t* text, DWORD style, int left,
           int top, int width, int height, DWORD exStyle = 0, HFONT font = nullptr) {
    HWND hwnd = CreateWindowExW(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, left, top,
                                width, height, parent, nullptr, app.instance, nullptr);
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font ? font : app.font), FALSE);
    return hwnd;
}

HWND Label(HWND page, const wchar_t* text, int left, int top, int width, int height) {
    // SS_NOPREFIX shows an ampersand as itself rather than underlining the next letter; the text
    // never wraps.
    return Child(page, L"Static", text, SS_LEFTNOWORDWRAP | SS_NOPREFIX, left, top, width, height);
}

HWND LabelledEdit(HWND page, const wchar_t* caption, int labelWidth, int left, int top, int width,
                  DWORD style) {
    // The caption sits 3 pixels above the edit and is 13 high: an edit at top 104 gets its label
    // at 88.
    Label(page, caption, left, top - 3 - 13, labelWidth, 13);
    return Child(page, L"Edit", L"", WS_TABSTOP | ES_AUTOHSCROLL | style, left, top, width, 21,
                 WS_EX_CLIENTEDGE);
}

void AddHint(HWND page, HWND tool, const wchar_t* text) {
    TTTOOLINFOW info{};
    // TTF_IDISHWND makes uId the tool's own window, and TTF_SUBCLASS lets the tooltip watch that
    // window's mouse messages without help from the page.
    info.cbSize = TTTOOLINFOW_V2_SIZE;
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = page;
    info.uId = reinterpret_cast<UINT_PTR>(tool);
    info.lpszText = const_cast<wchar_t*>(text);
    SendMessageW(app.tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

HWND ComboBox(HWND page, int left, int top, int width) {
    // The height is the dropped-down list's; the closed field takes its
    // font's, and is then brought to the layout's 21 pixels.
    HWND combo =
        Child(page, WC_COMBOBOXW, L"", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL,
              left, top, width, 200);
    RECT shown{};
    GetWindowRect(combo, &shown);
    // A wParam of -1 addresses the selection field rather than the list items. If the closed combo
    // comes out 23 high, difference is -2 and the field shrinks by 2, so the combo is 21 high.
    const LRESULT textHeight = SendMessageW(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
    if (const LONG difference = 21 - (shown.bottom - shown.top); difference != 0)
        SendMessageW(combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), textHeight + difference);
    return combo;
}

// Items 0 to 7 are the port bits; the initial choice comes from InitialSlotBits, so Refresh's
// first reading matches the coder's default.
HWND Selector(HWND page, int slot) {
    const SelectorPlace& place = SelectorPlaces[static_cast<std::size_t>(slot)];
    HWND combo = ComboBox(page, place.left, 40, place.width);
    for (const wchar_t* bit : {L"0", L"1", L"2", L"3", L"4", L"5", L"6", L"7"})
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(bit));
    SendMessageW(combo, CB_SETCURSEL,
                 static_cast<WPARAM>(core::InitialSlotBits[static_cast<std::size_t>(slot)]), 0);
    // The combo's edit part covers most of it and takes the mouse itself, so the hint is given to
    // both windows or it would rarely show.
    COMBOBOXINFO parts{};
    parts.cbSize = sizeof(parts);
    GetComboBoxInfo(combo, &parts);
    AddHint(page, combo, L"Номер порта");
    AddHint(page, parts.hwndItem, L"Номер порта");
    return combo;
}

// The whole picture is filled white first, since the class has no background brush; then each
// segment is outlined in black and filled lit or white, in DrawingOrder.
void PaintDigit(HDC dc) {
    RECT picture{0, 0, DigitWidth, DigitHeight};
    FillRect(dc, &picture, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    HBRUSH lit = CreateSolidBrush(LitColor);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    for (int slot : DrawingOrder) {
        const Segment& s = Segments[static_cast<std::size_t>(slot)];
        SelectObject(
            dc, app.segments[static_cast<std::size_t>(slot)] ? lit : GetStockObject(WHITE_BRUSH));
        Rectangle(dc, s.left, s.top, s.right, s.bottom);
    }
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    // The lit brush is deselected on the line before, so it is not deleted while still selected
    // into the DC.
    DeleteObject(lit);
}

// Strict comparisons: a click on a segment's outline or in a gap toggles nothing. The FALSE skips
// erasing, as PaintDigit covers the whole picture.
void ToggleSegment(POINT at) {
    for (std::size_t slot = 0; slot < Segments.size(); ++slot) {
        const Segment& s = Segments[slot];
        if (s.left < at.x && at.x < s.right && s.top < at.y && at.y < s.bottom)
            app.segments[slot] = app.segments[slot] ? 0 : 1;
    }
    InvalidateRect(app.digit, nullptr, FALSE);
}

// Turns the RGB triples into a 32-bit top-down DIB, whose pixels are stored blue, green, red, with
// the fourth byte left as the section was given; the bitmap stays selected into glyphDc.
void MakeGlyphPicture() {
    using core::TGlyphPicture;
    const TGlyphPicture picture = core::TExtraGlyphTable::GlyphPicture();
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = TGlyphPicture::Width;
    info.bmiHeader.biHeight = -TGlyphPicture::Height; // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    auto* pixel = static_cast<std::uint8_t*>(bits);
    for (std::size_t i = 0; i < picture.rgb.size(); i += 3, pixel += 4) {
        pixel[0] = picture.rgb[i + 2];
        pixel[1] = picture.rgb[i + 1];
        pixel[2] = picture.rgb[i];
    }
    app.glyphDc = CreateCompatibleDC(nullptr);
    SelectObject(app.glyphDc, bitmap);
}

void PickGlyph(POINT at) {
    using core::TExtraGlyphTable;
    // HitTest moves the table's choice to the clicked cell; Frame and CodeText below then describe
    // that choice.
    app.glyphTable.HitTest(at.x, at.y);
    app.glyphTable.Code();
    HDC dc = app.glyphDc;
    // The grid wipes out the previous frame; the new one goes on top.
    SelectObject(dc, GetStockObject(BLACK_PEN));
    // Lines at every multiple of the cell width, both ends included, so the previous red frame,
    // which lies on grid lines, is painted over in black.
    for (int i = 0; i <= TExtraGlyphTable::ColumnCount; ++i) {
        MoveToEx(dc, TExtraGlyphTable::CellWidth * i, 0, nullptr);
        LineTo(dc, TExtraGlyphTable::CellWidth * i, core::TGlyphPicture::Height);
    }
    for (int i = 0; i <= TExtraGlyphTable::RowCount; ++i) {
        MoveToEx(dc, 0, TExtraGlyphTable::CellHeight * i, nullptr);
        LineTo(dc, core::TGlyphPicture::Width, TExtraGlyphTable::CellHeight * i);
    }
    HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    SelectObject(dc, red);
    const core::TGlyphFrame frame = app.glyphTable.Frame();
    MoveToEx(dc, frame.x0, frame.y0, nullptr);
    LineTo(dc, frame.x1, frame.y0);
    LineTo(dc, frame.x1, frame.y1);
    LineTo(dc, frame.x0, frame.y1);
    LineTo(dc, frame.x0, frame.y0);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    DeleteObject(red);
    // The code of the picked glyph goes into the read-only edit under the picture; the FALSE in
    // InvalidateRect skips the erase, as the blit covers it all.
    SetWindowTextW(app.code, Widen(app.glyphTable.CodeText(), CP_ACP).c_str());
    InvalidateRect(app.glyphs, nullptr, FALSE);
}

// Column 0 is the row's highest used bit: with 5 columns, column 0 reads bit 4 and column 4 reads
// bit 0.
bool DotLit(const core::TGlyphRows& rows, int column, int row) {
    return (rows[static_cast<std::size_t>(row)] >>
            (core::GlyphColumnCount - 1 - static_cast<std::size_t>(column))) &
           1u;
}

// Strictly between two grid lines: the index of the cell of `pitch` pixels
// under `at`, or -1 on a line or outside the `count` cells.
int CellAt(int at, int pitch, std::size_t count) {
    // With pitch 20 and 5 cells, 45 gives cell 2, while 40 (a line), 0 and 100 (the edges) give
    // -1.
    if (at <= 0 || at >= pitch * static_cast<int>(count) || at % pitch == 0)
        return -1;
    return at / pitch;
}

// Each dot's square is pitch + 1 wide, so neighbours share one outline and the last closes at 100,
// inside the 101-pixel picture.
void PaintEditor(HDC dc) {
    const core::TGlyphRows& rows = app.cgram[static_cast<std::size_t>(app.cgramSlot)];
    HBRUSH lit = CreateSolidBrush(LitColor);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    for (int row = 0; row < static_cast<int>(core::GlyphRowCount); ++row)
        for (int column = 0; column < static_cast<int>(core::GlyphColumnCount); ++column) {
            SelectObject(dc, DotLit(rows, column, row) ? lit : GetStockObject(WHITE_BRUSH));
            const int left = DotPitch * column, top = DotPitch * row;
            Rectangle(dc, left, top, left + DotPitch + 1, top + DotPitch + 1);
        }
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(lit);
}

// Dots first, then the grid and red frame over them. Dot (column, row) of slot s starts at (19s +
// 3 + 3 * column, 3 + 3 * row): slot 1, column 4, row 7 is the 2 by 2 square at (34, 24).
void PaintSlots(HDC dc) {
    RECT picture{0, 0, SlotsWidth, SlotsHeight};
    FillRect(dc, &picture, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    for (int slot = 0; slot < static_cast<int>(core::CgramSlotCount); ++slot)
        for (int row = 0; row < static_cast<int>(core::GlyphRowCount); ++row)
            for (int column = 0; column < static_cast<int>(core::GlyphColumnCount); ++column)
                if (DotLit(app.cgram[static_cast<std::size_t>(slot)], column, row)) {
                    const int x = SlotCellWidth * slot + 3 + 3 * column, y = 3 + 3 * row;
                    RECT dot{x, y, x + 2, y + 2};
                    FillRect(dc, &dot, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
                }
    SelectObject(dc, GetStockObject(BLACK_PEN));
    for (int i = 0; i <= static_cast<int>(core::CgramSlotCount); ++i) {
        MoveToEx(dc, SlotCellWidth * i, 0, nullptr);
        LineTo(dc, SlotCellWidth * i, SlotsHeight);
    }
    for (const int y : {0, SlotCellHeight}) {
        MoveToEx(dc, 0, y, nullptr);
        LineTo(dc, SlotsWidth, y);
    }
    HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    SelectObject(dc, red);
    // The red frame lies on the chosen cell's grid lines and replaces their black, from x0 = 19 *
    // slot to the next line.
    const int x0 = SlotCellWidth * app.cgramSlot, x1 = x0 + SlotCellWidth;
    MoveToEx(dc, x0, 0, nullptr);
    LineTo(dc, x1, 0);
    LineTo(dc, x1, SlotCellHeight);
    LineTo(dc, x0, SlotCellHeight);
    LineTo(dc, x0, 0);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    DeleteObject(red);
}

// The chosen glyph changed, or another slot is chosen: both pictures show it.
void ShowGlyphs() {
    InvalidateRect(app.editor, nullptr, FALSE);
    InvalidateRect(app.slots, nullptr, FALSE);
}

// Clicks on a grid line or outside the dots are ignored; the same bit DotLit reads is flipped, so
// the editor and the small glyphs agree.
void ToggleDot(POINT at) {
    const int column = CellAt(at.x, DotPitch, core::GlyphColumnCount);
    const int row = CellAt(at.y, DotPitch, core::GlyphRowCount);
    if (column < 0 || row < 0)
        return;
    app.cgram[static_cast<std::size_t>(app.cgramSlot)][static_cast<std::size_t>(row)] ^=
        static_cast<std::uint8_t>(
            1u << (core::GlyphColumnCount - 1 - static_cast<std::size_t>(column)));
    ShowGlyphs();
}

// CellAt with a count of 1 rejects clicks on the top or bottom line. The combo is set too, so
// Refresh finds chosen equal to cgramSlot and does not switch again.
void ChooseSlot(POINT at) {
    const int slot = CellAt(at.x, SlotCellWidth, core::CgramSlotCount);
    if (slot < 0 || CellAt(at.y, SlotCellHeight, 1) < 0)
        return;
    SendMessageW(app.slotChooser, CB_SETCURSEL, static_cast<WPARAM>(slot), 0);
    app.cgramSlot = slot;
    ShowGlyphs();
}

// Clears the chosen glyph, or inverts its 5 dots a row (the display ignores bits 5 to 7).
void ChangeGlyph(HWND button) {
    // XOR with 0x1F flips only bits 0 to 4, so invert twice is the original glyph; clear sets all
    // eight bytes to 0.
    for (std::uint8_t& bits : app.cgram[static_cast<std::size_t>(app.cgramSlot)])
        bits = button == app.clear ? 0 : static_cast<std::uint8_t>(bits ^ 0x1Fu);
    ShowGlyphs();
}

// One class serves all four pictures; the handle decides which is painted or clicked, and anything
// that is not the digit, editor or slots is the glyph picture.
LRESULT CALLBACK PictureProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        if (hwnd == app.digit)
            PaintDigit(dc);
        else if (hwnd == app.editor)
            PaintEditor(dc);
        else if (hwnd == app.slots)
            PaintSlots(dc);
        else
            BitBlt(dc, 0, 0, core::TGlyphPicture::Width, core::TGlyphPicture::Height, app.glyphDc,
                   0, 0, SRCCOPY);
        EndPaint(hwnd, &paint);
        return 0;
    }
    case WM_LBUTTONDOWN:
        // Capturing the mouse makes the button-up come here even when released outside.
        SetCapture(hwnd);
        return 0;
    case WM_LBUTTONUP: {
        // A button-up without a button-down here does nothing.
        if (GetCapture() != hwnd)
            return 0;
        ReleaseCapture();
        const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        RECT client;
        GetClientRect(hwnd, &client);
        // A press dragged off the picture and released outside is cancelled; only a release inside
        // acts, at the point of release.
        if (!PtInRect(&client, at))
            return 0;
        if (hwnd == app.digit)
            ToggleSegment(at);
        else if (hwnd == app.editor)
            ToggleDot(at);
        else if (hwnd == app.slots)
            ChooseSlot(at);
        else
            PickGlyph(at);
        return 0;
    }
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

LRESULT CALLBACK PageProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // The default handling supplies the background brush; only the letters' text colour is changed
    // on the DC before that brush is returned.
    if (message == WM_CTLCOLORSTATIC && reinterpret_cast<HWND>(lParam) == app.letters) {
        const LRESULT brush = DefWindowProcW(hwnd, message, wParam, lParam);
        SetTextColor(reinterpret_cast<HDC>(wParam), LetterColor);
        return brush;
    }
    // Button clicks are sent to the buttons' parent, the page, so the glyph page's clear and
    // invert buttons are handled here.
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED &&
        (reinterpret_cast<HWND>(lParam) == app.clear ||
         reinterpret_cast<HWND>(lParam) == app.invert)) {
        ChangeGlyph(reinterpret_cast<HWND>(lParam));
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// The entry takes only the characters the display shows as themselves, and
// says so at the entry when it drops one.
LRESULT CALLBACK EntryProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Characters below space and DEL pass on, so Backspace and control keys still work; any other
    // character the display does not show as itself is swallowed, with a balloon tip.
    const auto typed = static_cast<wchar_t>(wParam);
    if (message == WM_CHAR && typed >= L' ' && typed != 0x7F &&
        !core::IsShownAsItself(static_cast<char32_t>(typed))) {
        std::wstring name(1, typed);
        // A whitespace or unprintable character is named by its code, as U+ with four hexadecimal
        // digits, which fits the 8-character buffer with its null.
        if (std::iswspace(typed) || !std::iswprint(typed)) {
            wchar_t number[8];
            wsprintfW(number, L"U+%04X", static_cast<unsigned>(typed));
            name = number;
        }
        const std::wstring text = name + L" не отображается этим индикатором";
        EDITBALLOONTIP tip{sizeof(tip), L"", text.c_str(), TTI_NONE};
        SendMessageW(hwnd, EM_SHOWBALLOONTIP, 0, reinterpret_cast<LPARAM>(&tip));
        return 0;
    }
    return CallWindowProcW(app.entryProc, hwnd, message, wParam, lParam);
}

// Polls the controls of the visible page on each timer tick and writes its outputs through Show;
// the hidden pages' outputs are left as they were.
void Refresh() {
    const int page = TabCtrl_GetCurSel(app.tabs);
    if (page == 0) {
        core::SlotBits bits{};
        for (std::size_t slot = 0; slot < bits.size(); ++slot)
            bits[slot] = static_cast<int>(SendMessageW(app.selectors[slot], CB_GETCURSEL, 0, 0));
        app.coder.ApplySelectors(app.segments, bits);
        // Stays -1 if no radio button is checked; if either format then gives nothing, both fields
        // keep their last text.
        int numberSystem = -1;
        for (std::size_t i = 0; i < app.radios.size(); ++i)
            if (SendMessageW(app.radios[i], BM_GETCHECK, 0, 0) == BST_CHECKED)
                numberSystem = static_cast<int>(i);
        const auto cathode = app.coder.FormatCathode(numberSystem);
        const auto anode = app.coder.FormatAnode(numberSystem);
        if (cathode && anode) {
            Show(app.cathode, app.cathodeShown, Widen(*cathode, CP_ACP));
            Show(app.anode, app.anodeShown, Widen(*anode, CP_ACP));
        }
    } else if (page == 1) {
        app.lineLimit = core::TLcdTextEncoder::LineLengthFor(
            static_cast<int>(SendMessageW(app.lineLength, CB_GETCURSEL, 0, 0)), app.lineLimit);
        // The limit is set again on every tick, so a newly chosen line length applies at once;
        // text already longer than the limit is not cut.
        SendMessageW(app.entry, EM_SETLIMITTEXT, static_cast<WPARAM>(app.lineLimit), 0);
        const std::string entry = Narrow(TextOf(app.entry), 1251);
        // An empty entry clears the memo without calling the encoder.
        Show(app.memo, app.memoShown, entry.empty() ? L"" : Widen(app.encoder.Encode(entry), 1251));
    } else if (page == 3) {
        // Slot changes made through the combo box are picked up here by polling; a click on the
        // small glyphs sets both at once and is not repeated.
        const int chosen = static_cast<int>(SendMessageW(app.slotChooser, CB_GETCURSEL, 0, 0));
        if (chosen >= 0 && chosen < static_cast<int>(core::CgramSlotCount) &&
            chosen != app.cgramSlot) {
            app.cgramSlot = chosen;
            ShowGlyphs();
        }
        Show(app.slotBytes, app.slotBytesShown,
             WithCrLf(core::GlyphInitialiser(app.cgram[static_cast<std::size_t>(app.cgramSlot)])));
        Show(app.slotArray, app.slotArrayShown, WithCrLf(core::GlyphArray(app.cgram)));
    }
}

// SW_SHOWNA shows the page without activating it, so focus stays where it was.
void ShowPage(int page) {
    for (int i = 0; i < PageCount; ++i)
        ShowWindow(app.pages[static_cast<std::size_t>(i)], i == page ? SW_SHOWNA : SW_HIDE);
}

void TurnPage(int step) {
    // Adding PageCount keeps the sum from going negative before the modulo: from page 0, one step
    // back gives (0 - 1 + 4) % 4 = 3.
    const int page = (TabCtrl_GetCurSel(app.tabs) + step + PageCount) % PageCount;
    // Setting the selection this way sends no TCN_SELCHANGE, so the page is shown directly.
    TabCtrl_SetCurSel(app.tabs, page);
    ShowPage(page);
    // If the focused control sat on the page just hidden, focus moves to the tab control so keys
    // still go somewhere visible.
    if (!IsWindowVisible(GetFocus()))
        SetFocus(app.tabs);
}

LRESULT CALLBACK MainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        // Tab control notifications go to its parent, this window; notifications from anything
        // else are ignored.
        if (header->hwndFrom == app.tabs && header->code == TCN_SELCHANGE)
            ShowPage(TabCtrl_GetCurSel(app.tabs));
        return 0;
    }
    case WM_TIMER:
        Refresh();
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

// The three classes share one structure, changed between registrations: the main window with icon
// resource 1, the pages with the button-face background, the pictures with no background.
void RegisterClasses() {
    WNDCLASSW windowClass{};
    windowClass.hInstance = app.instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hIcon = LoadIconW(app.instance, MAKEINTRESOURCEW(1));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpfnWndProc = MainProc;
    windowClass.lpszClassName = L"PlainWindow";
    RegisterClassW(&windowClass);
    windowClass.hIcon = nullptr;
    windowClass.lpfnWndProc = PageProc;
    windowClass.lpszClassName = L"PlainWindow.Page";
    RegisterClassW(&windowClass);
    // A picture paints all of itself.
    windowClass.hbrBackground = nullptr;
    windowClass.lpfnWndProc = PictureProc;
    windowClass.lpszClassName = L"PlainWindow.Picture";
    RegisterClassW(&windowClass);
}

void CreateSevenSegmentPage(HWND page) {
    app.digit = Child(page, L"PlainWindow.Picture", L"", 0, 0, 0, DigitWidth, DigitHeight);
    app.letters = Child(page, L"Static", L"a   b   c   d    e    f    g    .",
                        SS_LEFTNOWORDWRAP | SS_NOPREFIX, 132, 0, 272, 31, 0, app.letterFont);
    // The buttons share the group's height below its caption, one row each.
    HWND group = Child(page, L"Button", L"Система исчисления", BS_GROUPBOX, 144, 88, 141, 97);
    // The group's 97 pixels, less 14 for the caption and 4 for the bottom edge, split in three: 79
    // / 3 = 26, so the buttons start at 102, 128 and 154.
    constexpr int rowHeight = (97 - 14 - 4) / 3;
    int row = 0;
    for (const wchar_t* item : {L"Двоичная", L"Десятичная", L"Шестнад-чная"}) {
        // WS_GROUP and WS_TABSTOP on the first button only make the three one group: Tab stops at
        // them once and the arrow keys move among them, and each auto radio button unchecks the
        // others.
        app.radios[static_cast<std::size_t>(row)] = Child(
            page, L"Button", item, BS_AUTORADIOBUTTON | (row == 0 ? WS_GROUP | WS_TABSTOP : 0),
            144 + 8, 88 + 14 + row * rowHeight, 141 - 16, rowHeight);
        ++row;
    }
    // The frame behind its buttons.
    SetWindowPos(group, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Binary is checked at start, so the first refresh has a number system.
    SendMessageW(app.radios[0], BM_SETCHECK, BST_CHECKED, 0);
    for (int slot = 0; slot < core::SegmentSlotCount; ++slot)
        app.selectors[static_cast<std::size_t>(slot)] = Selector(page, slot);
    // Both read-only: the coder's results are written into them by Refresh.
    app.cathode = LabelledEdit(page, L"Общ. катод", 69, 321, 104, 64, ES_READONLY);
    app.anode = LabelledEdit(page, L"Общ. анод", 63, 321, 160, 63, ES_READONLY);
}

void CreateLcdPage(HWND page) {
    Label(page, L"Символов", 208, 8, 60, 13);
    app.glyphs = Child(page, L"PlainWindow.Picture", L"", 0, 294, 38, core::TGlyphPicture::Width,
                       core::TGlyphPicture::Height);
    Label(page, L"Дополнительные", 299, 8, 103, 13);
    Label(page, L"символы", 324, 20, 54, 13);
    app.memo = Child(page, L"Edit", L"",
                     WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | ES_READONLY, 4,
                     60, 277, 129, WS_EX_CLIENTEDGE);
    app.lineLength = ComboBox(page, 200, 24, 81);
    // The combo's item index is what Refresh passes to LineLengthFor, so the items follow
    // LineLengths' order.
    for (int length : core::LineLengths)
        SendMessageW(app.lineLength, CB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(std::to_wstring(length).c_str()));
    SendMessageW(app.lineLength, CB_SETCURSEL, 0, 0);
    app.code = Child(page, L"Edit", L"", WS_TABSTOP | ES_AUTOHSCROLL | ES_READONLY, 329, 168, 44,
                     21, WS_EX_CLIENTEDGE);
    app.entry = LabelledEdit(page, L"Набор символов ЖКИ", 133, 4, 24, 181, 0);
    SendMessageW(app.entry, EM_SETLIMITTEXT, static_cast<WPARAM>(app.lineLimit), 0);
    // SetWindowLongPtrW returns the edit's previous procedure, kept so EntryProc can forward to
    // it.
    app.entryProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(app.entry, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(EntryProc)));
}

void CreateHelpPage(HWND page) {
    // Loading the library registers the rich edit class named by MSFTEDIT_CLASS; creating the
    // control before that would fail for an unknown class.
    LoadLibraryW(L"Msftedit.dll");
    HWND help = Child(page, MSFTEDIT_CLASS, L"",
                      WS_DISABLED | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN, 55,
                      10, 302, 176, WS_EX_CLIENTEDGE);
    // Disabled, a rich edit greys text of automatic colours: given its own,
    // the help stays readable.
    SendMessageW(help, EM_SETBKGNDCOLOR, 0, static_cast<LPARAM>(GetSysColor(COLOR_WINDOW)));
    CHARFORMAT2W format{};
    format.cbSize = sizeof(format);
    format.dwMask = CFM_COLOR;
    format.crTextColor = RGB(0, 0, 0);
    // Set as the default before the text goes in, then applied to all of it after, so every
    // character carries the explicit black.
    SendMessageW(help, EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
    SetWindowTextW(help, HelpText);
    SendMessageW(help, EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&format));
}

void CreateCgramPage(HWND page) {
    app.editor = Child(page, L"PlainWindow.Picture", L"", 0, 4, 4, EditorWidth, EditorHeight);
    Label(page, L"Знакоместо", 112, 8, 66, 13);
    app.slotChooser = ComboBox(page, 180, 4, 40);
    for (const wchar_t* slot : {L"0", L"1", L"2", L"3", L"4", L"5", L"6", L"7"})
        SendMessageW(app.slotChooser, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(slot));
    // Slot 0 chosen, matching cgramSlot's starting value, so the first refresh does not switch
    // slots.
    SendMessageW(app.slotChooser, CB_SETCURSEL, 0, 0);
    app.clear = Child(page, L"Button", L"Очистить", WS_TABSTOP | BS_PUSHBUTTON, 228, 3, 76, 23);
    app.invert =
        Child(page, L"Button", L"Инвертировать", WS_TABSTOP | BS_PUSHBUTTON, 310, 3, 104, 23);
    app.slots = Child(page, L"PlainWindow.Picture", L"", 0, 112, 32, SlotsWidth, SlotsHeight);
    // The chosen glyph's bytes on one line; the edit below holds the array of all 8.
    app.slotBytes = LabelledEdit(page, L"Байты знакоместа", 110, 112, 82, 302, ES_READONLY);
    // Its lines are wider than the room beside the editor: they scroll rather than wrap.
    app.slotArray = Child(page, L"Edit", L"",
                          WS_TABSTOP | WS_HSCROLL | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL |
                              ES_AUTOHSCROLL | ES_WANTRETURN | ES_READONLY,
                          112, 108, 302, 85, WS_EX_CLIENTEDGE);
}

} // namespace

// The order matters: common controls and fonts before any child, since Child reads app.font; the
// glyph bitmap before its picture can paint; the timer only after every control Refresh reads
// exists.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    app.instance = instance;
    // Registers the standard, tab and bar control classes used below, tooltips included, before
    // any of them is created.
    INITCOMMONCONTROLSEX classes{sizeof(classes),
                                 ICC_STANDARD_CLASSES | ICC_TAB_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);
    RegisterClasses();
    app.font = MakeFont(L"MS Sans Serif", L"Liberation Sans", -11);
    app.letterFont = MakeFont(L"Times New Roman", L"Liberation Serif", -27);

    RECT outer{0, 0, ClientWidth, ClientHeight};
    AdjustWindowRect(&outer, FixedFrame, FALSE);
    // WS_EX_CONTROLPARENT on the main window, tab control and pages lets IsDialogMessageW walk
    // into their children with Tab and the arrow keys.
    app.main = CreateWindowExW(WS_EX_CONTROLPARENT, L"PlainWindow", L"Знакомер", FixedFrame,
                               WindowLeft, WindowTop, outer.right - outer.left,
                               outer.bottom - outer.top, nullptr, nullptr, instance, nullptr);
    if (!app.main)
        return 1;
    // A top-level popup owned by the main window; AddHint registers each hinted control with it.
    app.tips =
        CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                        WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, app.main, nullptr, instance, nullptr);

    // The tab control fills the client area and parents the pages; WS_CLIPCHILDREN keeps its
    // painting off them.
    app.tabs = Child(app.main, WC_TABCONTROLW, L"", WS_TABSTOP | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                     0, 0, ClientWidth, ClientHeight, WS_EX_CONTROLPARENT);
    int index = 0;
    for (const wchar_t* caption :
         {L"Семисегментный индикатор", L"ЖК (HD44780) индикатор", L" Справка  ", L"Свои символы"}) {
        TCITEMW tab{};
        tab.mask = TCIF_TEXT;
        tab.pszText = const_cast<wchar_t*>(caption);
        TabCtrl_InsertItem(app.tabs, index++, &tab);
    }
    RECT area;
    GetClientRect(app.tabs, &area);
    // With FALSE, the window rectangle becomes the display area below the tabs, where every page
    // is placed.
    TabCtrl_AdjustRect(app.tabs, FALSE, &area);
    for (std::size_t i = 0; i < app.pages.size(); ++i)
        app.pages[i] = CreateWindowExW(WS_EX_CONTROLPARENT, L"PlainWindow.Page", L"",
                                       WS_CHILD | (i == 0 ? WS_VISIBLE : 0), area.left, area.top,
                                       area.right - area.left, area.bottom - area.top, app.tabs,
                                       nullptr, instance, nullptr);
    MakeGlyphPicture();
    CreateSevenSegmentPage(app.pages[0]);
    CreateLcdPage(app.pages[1]);
    CreateHelpPage(app.pages[2]);
    CreateCgramPage(app.pages[3]);
    SetTimer(app.main, RefreshTimer, RefreshInterval, nullptr);

    ShowWindow(app.main, showCommand);
    UpdateWindow(app.main);
    // The first radio button takes the focus, so the keyboard starts on the seven-segment page.
    SetFocus(app.radios[0]);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Ctrl+Tab and Ctrl+Page Down turn to the next page, with Shift or Page Up back.
        if (message.message == WM_KEYDOWN && (GetKeyState(VK_CONTROL) & 0x8000) &&
            (message.wParam == VK_TAB || message.wParam == VK_NEXT || message.wParam == VK_PRIOR)) {
            // Ctrl+Page Up, or Ctrl+Shift+Tab, goes back; Ctrl+Tab and Ctrl+Page Down go forward.
            const bool back = message.wParam == VK_PRIOR ||
                              (message.wParam == VK_TAB && (GetKeyState(VK_SHIFT) & 0x8000));
            TurnPage(back ? -1 : 1);
            // The key is not passed on, so IsDialogMessageW does not also move the focus with it.
            continue;
        }
        // Handles Tab, Shift+Tab, the arrows and mnemonics across the window; a message it takes
        // is not dispatched again.
        if (IsDialogMessageW(app.main, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // The WM_QUIT posted from WM_DESTROY carries 0, the program's exit code.
    return static_cast<int>(message.wParam);
}
