#pragma once
// The window "Дисплей": a whole display as its module shows it, dot for dot,
// from the LCD page's text and the glyph page's glyphs, with the bytes that
// put it there.

#include "platform/ComboBox.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/LabeledEdit.h"
#include "platform/Memo.h"

#include <array>

class TForm2 : public platform::TForm {
public:
    // Owned by the main window, which opens it; resizable, down to the size
    // that holds the largest display; closing it hides it.
    explicit TForm2(platform::TComponent* owner);
    ~TForm2() override;
    std::string_view ClassName() const override { return "TForm2"; }

    platform::TLabel* Label1;
    platform::TComboBox* ComboBox1; // the character generator
    platform::TLabel* Label2;
    platform::TComboBox* ComboBox2;       // the geometry
    platform::TLabeledEdit* LabeledEdit1; // the line addresses, hexadecimal
    platform::TLabeledEdit* LabeledEdit2; // line 1: the LCD page's entry
    platform::TLabeledEdit* LabeledEdit3; // line 2
    platform::TLabeledEdit* LabeledEdit4; // line 3
    platform::TLabeledEdit* LabeledEdit5; // line 4
    platform::TLabeledEdit* LabeledEdit6; // the characters of the glyph page's glyphs
    platform::TImage* Image1;             // the display, dot for dot
    platform::TLabel* Label3;             // the cell pointed at
    platform::TMemo* Memo1;               // the slots in use, or what is wrong
    platform::TLabel* Label4;
    platform::TMemo* Memo2; // the C array of the command stream
    platform::TLabel* Label5;
    platform::TMemo* Memo3; // the same as LiquidCrystal calls

    // The entries of the display's lines, top to bottom.
    std::array<platform::TLabeledEdit*, 4> LineEdits() const {
        return {LabeledEdit2, LabeledEdit3, LabeledEdit4, LabeledEdit5};
    }

    // Places the controls for the client area's size.
    void FormResize(platform::TObject* Sender);
    // Points at the cell under the point where the click was released.
    void Image1Click(platform::TObject* Sender);
    // At each tick of the main window's refresh, while the window is shown:
    // rebuilds what changed.
    void Refresh();
    // What a line's entry takes: what the LCD page's entry takes, and the
    // characters named for the glyph page's glyphs.
    bool TakesInLine(char32_t c) const;
    // As the LCD page's entry: names a character refused at the entry.
    void LineEditRefuse(platform::TLabeledEdit& edit, const std::string& refused);
};

extern TForm2* Form2;

// Opens the window, created on first use, and brings it to the front.
void ShowDisplayWindow(platform::TComponent* owner);

// Puts the window's working state back as the program starts with it, for a
// process that builds the windows again and again (a test binary).
void ResetUnit2State();
