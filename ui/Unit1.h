#pragma once
// The main window: the seven-segment calculator, the LCD text converter with
// its picker of extra glyphs, the help page, and the editor of the display's
// own glyphs.

#include "core/CgramGlyph.h"
#include "core/ExtraGlyphTable.h"
#include "core/LcdTextEncoder.h"
#include "core/SegmentCoder.h"
#include "platform/Button.h"
#include "platform/ComboBox.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/LabeledEdit.h"
#include "platform/Memo.h"
#include "platform/PageControl.h"
#include "platform/RadioGroup.h"
#include "platform/RichEdit.h"
#include "platform/TabSheet.h"
#include "platform/Timer.h"
#include "platform/XPManifest.h"

#include <array>
#include <string>

class TForm1 : public platform::TForm {
public:
    // Creates the 28 components of the first three pages in this order, then
    // those of the glyph page; the refresh finds the port-bit selectors
    // ComboBox1..8 by their positions 5..12 among them.
    explicit TForm1(platform::TComponent* owner);
    std::string_view ClassName() const override { return "TForm1"; }

    platform::TPageControl* PageControl1;
    platform::TTabSheet* TabSheet1;
    platform::TImage* Image1;
    platform::TLabel* Label1;
    platform::TRadioGroup* RadioGroup1;
    platform::TComboBox* ComboBox1;
    platform::TComboBox* ComboBox2;
    platform::TComboBox* ComboBox3;
    platform::TComboBox* ComboBox4;
    platform::TComboBox* ComboBox5;
    platform::TComboBox* ComboBox6;
    platform::TComboBox* ComboBox7;
    platform::TComboBox* ComboBox8;
    platform::TLabeledEdit* LabeledEdit1;
    platform::TLabeledEdit* LabeledEdit2;
    platform::TTabSheet* TabSheet2;
    platform::TLabel* Label2;
    platform::TImage* Image2;
    platform::TLabel* Label3;
    platform::TLabel* Label4;
    platform::TMemo* Memo1;
    platform::TComboBox* ComboBox9;
    platform::TEdit* Edit1;
    platform::TLabeledEdit* LabeledEdit3;
    platform::TTabSheet* TabSheet3;
    platform::TRichEdit* RichEdit1;
    platform::TXPManifest* XPManifest1;
    platform::TTimer* Timer1;
    platform::TTabSheet* TabSheet4;
    platform::TImage* Image3; // the chosen slot's glyph, a dot 20 pixels
    platform::TLabel* Label5;
    platform::TComboBox* ComboBox10; // the chosen slot, 0..7
    platform::TButton* Button1;      // clears the glyph
    platform::TButton* Button2;      // inverts the glyph
    platform::TImage* Image4;        // the 8 glyphs small, the chosen one framed
    platform::TLabeledEdit* LabeledEdit4;
    platform::TMemo* Memo2;
    platform::TButton* Button3; // on the LCD page: opens the display window
    platform::TButton* Button4; // on the glyph page: the same

    // On the window's first activation: draws the digit with every segment dark.
    void FormCreate(platform::TObject* Sender);
    // Toggles the segment under the point where the click was released.
    void Image1Click(platform::TObject* Sender);
    // Every 100 ms: rebuilds the outputs of the shown page from its inputs.
    void Timer1Timer(platform::TObject* Sender);
    // Frames the glyph under the click in red and shows its code.
    void Image2Click(platform::TObject* Sender);
    // Lights or darkens the dot of the glyph under the point where the click was released.
    void Image3Click(platform::TObject* Sender);
    // Chooses the slot whose small glyph is under the release, for the editor.
    void Image4Click(platform::TObject* Sender);
    // Darkens every dot of the chosen glyph.
    void Button1Click(platform::TObject* Sender);
    // Lights the dark dots of the chosen glyph and darkens the lit ones.
    void Button2Click(platform::TObject* Sender);
    // Opens the display window, also by F2 from anywhere in this one.
    void Button3Click(platform::TObject* Sender);
    // When the entry drops characters the display does not show: names the
    // first of them at the entry, so the user knows why the text is not as given.
    void LabeledEdit3Refuse(platform::TObject* Sender, const std::string& refused);
};

extern TForm1* Form1;

// How a notice names a character an entry refused (UTF-8, a letter with its
// marks): itself where it can be seen, its number (U+00A0) where it would
// show as nothing.
std::string RefusedCharacterName(const std::string& refused);

// Working state shared by the handlers, alive from start to exit.
extern core::SegmentStates SegmentState;  // by slot, 0 dark, 1 lit
extern core::TSegmentCoder SegmentCoder;  // holds PortBits between refreshes
extern platform::TColor SegmentOnColor;   // fill of a lit segment, set by FormCreate
extern int LineLength;                    // the entry's length limit
extern std::string EntryText;             // the entry as converted last, Windows-1251
extern core::TLcdTextEncoder LcdEncoder;  // holds LcdCodeBuffer
extern core::TExtraGlyphTable GlyphTable; // holds PickerSelection
extern platform::TPoint ClickPoint;       // last click, in the clicked picture's pixels
extern std::array<core::TGlyphRows, core::CgramSlotCount> CgramGlyphs; // by slot
extern int CgramSlot; // the slot in the editor, 0..7

// Puts the working state back as the program starts with it. The program itself
// never needs it: it builds one window a run. A process that builds the window
// again and again, as a test binary does, calls it before each new window.
void ResetUnit1State();

// Draws the glyph page's pictures from the working state: the window does it
// as it is built, with every glyph dark and slot 0 chosen.
void DrawCgramPage(TForm1& form);
