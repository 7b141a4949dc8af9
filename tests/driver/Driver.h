#pragma once
// What a user does to the program's controls, and what the toolkit then shows
// of them, read back from the native widgets: the window and contract tests
// are written once against these functions, and each backend implements them
// (tests/driver/qt, tests/driver/win32, tests/driver/web) from its toolkit's own
// input and widgets.
//
// Points are in the control's client pixels. Text positions are in UTF-16
// units, as both toolkits count them. Text is UTF-8, and a multi-line field's
// lines end in "\n" whatever the toolkit keeps.

#include "platform/Bitmap.h"
#include "platform/Types.h"

#include <array>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class TControl;
class TForm;
class TPageControl;
class TRadioGroup;
} // namespace platform

namespace driver {

using platform::TControl;
using platform::TPoint;

// Where the backends really differ, a test reads the backend's expectation
// from here rather than asking which backend it runs on.
struct TTraits {
    const char* name;
    // A form's designed size is its outer size where the toolkit knows the
    // frame before showing (Win32); Qt learns the frame only from the window
    // system once shown, and gives the designed size to the client area.
    bool designedSizeIsClientSize;
    // Windows' edit keeps one step to undo, and undoing again redoes it; Qt's
    // fields keep a history of steps, with a redo of their own.
    bool undoKeepsOneStep;
    // Ctrl+Backspace over a selection: Qt's line edit deletes from the
    // selection's far end back to the start of the word before the caret; the
    // Win32 fields, which have no such key of their own, delete the selection alone.
    bool wordDeletionExtendsTheSelection;
    // Text copied from a multi-line field ends its lines as the system's
    // clipboard does: CR LF on Windows, where every program pastes it so; LF on X.
    bool clipboardEndsLinesInCrLf;
    // Once its field names no item, Win32's combo box has no current item of
    // its own; Qt's keeps the last one (clearing it would empty the field and
    // lose the field's undo steps), while its arrow keys go on from none all the same.
    bool comboCurrentItemFollowsNone;
    // A page turned away from with the focus on it: Win32's tab control takes
    // the focus onto the tabs; Qt's stack of pages gives it to the page now shown.
    bool pageTurnFocusesTheTabs;
    // The points and sizes this driver takes and gives (Click, ShownBounds,
    // AskForSize...) at a scale of the screen: Win32's are the device's
    // pixels; Qt's are designed pixels, which the toolkit scales.
    bool pointsAreDevicePixels;
    // A window opens at its designed place on the screen, or centred on it
    // where so designed: the window system places it (Qt, Win32). A page
    // lays its frames out itself, one beside the other.
    bool designedPlaceOnTheScreen;
    // The window system's title bar, with its minimize and maximize buttons
    // and a minimized state (Qt, Win32); a page's frames have none, the
    // browser's tab holds the title.
    bool titleBarMinimizesAndMaximizes;
    // Input waits in the window system's queue while the program is busy,
    // so the pointer may have moved on before a click is handled (Qt,
    // Win32); a page handles each event before the browser sends the next.
    bool inputQueuesWhileBusy;
    // The scales of the screen the window tests run at, one process each (a
    // scale is the process's): Qt's scale factors, Windows' densities / 96.
    std::array<double, 5> scales;
};
const TTraits& Backend();

// ---- Waiting ----------------------------------------------------------------

// Delivers every event waiting, as the program's loop does.
void Settle();
// Delivers events for this long.
void Wait(int milliseconds);
// Delivers events until the condition holds; false once the time is up.
bool WaitFor(const std::function<bool()>& condition, int milliseconds = 3000);

// ---- Windows ------------------------------------------------------------------

// Shows the form and waits until it is the active window.
bool ShowActive(platform::TForm& form);
bool IsActive(const platform::TForm& form);
// Makes a shown form the active window again, as coming back to it does, and
// waits until it is.
bool Activate(platform::TForm& form);
// The title bar's minimize and maximize, whether the title bar offers them or
// not, and the restore that brings the window back from minimized.
void Minimize(platform::TForm& form);
void Maximize(platform::TForm& form);
void Restore(platform::TForm& form);
bool IsMinimized(const platform::TForm& form);
// The title bar's close button.
void CloseByTitleBar(platform::TForm& form);
// Asks for another size of the window: through the toolkit, as another part of
// the program might, or from outside, as the window system does for the user
// dragging the frame's bottom right corner. The size asked is about the
// window's outer size; what it gets is up to the window.
void ResizeFromProgram(platform::TForm& form, int width, int height);
void ResizeFromOutside(platform::TForm& form, int width, int height);
// Moves the window by so many pixels right and down from outside, as the
// window system does for the user dragging its title bar.
void MoveFromOutside(platform::TForm& form, int right, int down);
// What the window's title bar offers.
struct TTitleBar {
    bool minimize = false;
    bool maximize = false;
    bool close = false;
    friend bool operator==(const TTitleBar&, const TTitleBar&) = default;
};
TTitleBar ShownTitleBar(const platform::TForm& form);

// ---- The pointer ------------------------------------------------------------

// A point of the control on the screen.
TPoint ToScreen(const TControl* control, TPoint p);
// Puts the pointer on a point of the control.
void PointAt(const TControl* control, TPoint p);
// Press and release at a point, the pointer there too: a single click, never
// the second half of a double-click.
void Click(const TControl* control, TPoint p);
void DoubleClick(const TControl* control, TPoint p);
// The left button pressed at a point, and released at a point of the same
// control (maybe outside it), the pointer moving there between.
void Press(const TControl* control, TPoint p);
void Release(const TControl* control, TPoint p);
// A click released at `released` that waits in the queue while the pointer
// moves on to `pointerThen`, as when the program is busy at the moment of release.
void ClickWhileBusy(const TControl* control, TPoint released, TPoint pointerThen);
// Another button than the left one pressed and released at a point.
enum class Button { Left, Right, Middle };
void Press(Button button, const TControl* control, TPoint p);
void Release(Button button, const TControl* control, TPoint p);
// A click on a page's tab.
void ClickTab(const platform::TPageControl* pages, int index);
// A click on one of a radio group's buttons.
void ClickButton(const platform::TRadioGroup* group, int index);
// The wheel turned by notches at a point of the control, the pointer resting
// there: positive away from the user (up), negative towards (down).
void Wheel(const TControl* control, TPoint p, int notches);
// A click on a combo box's arrow, which drops its list, and then on one of
// the list's items.
void ChooseFromList(const TControl* combo, int index);

// ---- The keyboard -----------------------------------------------------------

enum class Key {
    Backspace,
    Delete,
    Return,
    Space,
    Escape,
    Tab,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    Insert,
    A,
    C,
    V,
    X,
    Y,
    Z,
    // The keypad's Enter, a key of its own beside Return.
    KeypadEnter,
    F2,
    F3,
};
enum Modifier : unsigned { NoModifier = 0, Shift = 1, Ctrl = 2, Alt = 4 };

// Moves the keyboard focus to the control as Tab does: a field's whole text selected.
void FocusAsTab(const TControl* control);
// Types text character by character into the focused control, as a keyboard
// layout delivers it.
void Type(std::string_view utf8);
// Presses and releases a key, with modifiers held, in the focused control.
void PressKey(Key key, unsigned modifiers = NoModifier);
// Redoes the step last undone in the focused field, by the keys the user has
// for it: Qt's redo keys; Windows' edit has none, a second Ctrl+Z there
// undoes the undo.
void PressRedo();

// ---- The clipboard ----------------------------------------------------------

void SetClipboard(std::string_view utf8);
std::string Clipboard();

// ---- What the toolkit shows -------------------------------------------------

// The text a control's native widget shows: a field's text (a combo box's
// field), a label's or button's caption.
std::string ShownText(const TControl* control);
// How wide the toolkit draws a label's caption (or a control's text) in the
// control's font, in the pixels of ShownBounds.
int ShownTextWidth(const TControl* control);
// A field's selection and caret.
struct TSelection {
    int start = 0;
    int end = 0;
    friend bool operator==(const TSelection&, const TSelection&) = default;
};
TSelection Selection(const TControl* control);
std::string SelectedText(const TControl* control);
int Caret(const TControl* control);
// Selects in a field as a program does, without input.
void Select(const TControl* control, int start, int end);
// A combo box's items and the item its list has chosen (-1: none); a radio
// group's buttons and the one checked.
std::vector<std::string> ShownItems(const TControl* control);
int ShownItemIndex(const TControl* control);
// The native widget's place in its native parent.
struct TBounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const TBounds&, const TBounds&) = default;
};
TBounds ShownBounds(const TControl* control);
bool IsShown(const TControl* control);
bool IsShownEnabled(const TControl* control);
// The hint the toolkit has for the control: empty when none would show.
std::string ShownHint(const TControl* control);
// The hint on show now, where the pointer rests: empty when none is up.
std::string HintOnShow();
// Whether the keyboard focus is in the control (in a combo box's field too).
bool HasFocus(const TControl* control);
// Whether the keyboard focus is on the control itself or on a part of it that
// the user sees as the control (a combo box's field, a page control's tabs, a
// radio group's buttons), not on a control it holds.
bool HasOwnFocus(const TControl* control);
std::string TabText(const platform::TPageControl* pages, int index);
int TabCount(const platform::TPageControl* pages);
// A radio group's button: its place in the group's client pixels, and which
// of them has the keyboard focus (-1: none).
TBounds ShownItemBounds(const TControl* group, int index);
int FocusedItem(const TControl* group);
// The control's client area as drawn now, after every paint waiting.
platform::TBitmap Picture(const TControl* control);
// Whether the control has its native widget now, and a watch that tells later
// whether the native widget it has now still exists, the control gone or not.
bool HasNativeWidget(const TControl* control);
std::function<bool()> NativeWidgetWatch(const TControl* control);

// ---- A window's frame -------------------------------------------------------

// The form's place on the screen: its frame's outer edges, and its client area.
TBounds ShownFrame(const platform::TForm& form);
TBounds ShownClient(const platform::TForm& form);
// Asks for another size of the form's client area from outside the program,
// as a window manager does, and delivers what follows.
void AskForSize(const platform::TForm& form, int width, int height);

// ---- Notices ----------------------------------------------------------------

// A notice is a tip that tells the user something at a control without taking
// the focus (a balloon tip on Win32, a tool tip on Qt), not a hint that comes
// up where the pointer rests.
// The text of a notice on show pointing at the control: empty when none.
std::string ShownNotice(const TControl* control);
// How many notices are on show, wherever they point.
int ShownNotices();
// Takes down every notice on show and waits until it has gone: a toolkit may
// keep one beyond the end of its window, where it would meet the next test.
void DismissNotices();

// The lines a field shows, each wrapped line counted as the toolkit breaks it.
int ShownLineCount(const TControl* control);
// Whether a multi-line field shows its vertical scroll bar.
bool HasVerticalScrollBar(const TControl* control);
// Where a multi-line field's view of its text begins: the line at its top,
// counted from 0 as ShownLineCount counts them, and the character at its left
// edge on that line, counted from the line's start.
struct TViewStart {
    int line = 0;
    int column = 0;
    friend bool operator==(const TViewStart&, const TViewStart&) = default;
};
TViewStart ShownViewStart(const TControl* control);
// Counts the program's writes of a field's native text from its creation on,
// with no typing between. (Qt reports a write only when it changes the text;
// Win32 each WM_SETTEXT.)
class TTextWrites {
public:
    explicit TTextWrites(const TControl* control);
    ~TTextWrites();
    TTextWrites(const TTextWrites&) = delete;
    TTextWrites& operator=(const TTextWrites&) = delete;
    int Count() const;

private:
    struct TWatch;
    std::unique_ptr<TWatch> watch_;
};

// ---- The screen's scale -----------------------------------------------------

// Device pixels are the screen's own; a designed pixel is one of the 96-dpi
// layout, which a scale of the screen makes so many device pixels.

// The scale this run was started for, from its command line or environment
// (1 where none was given): what the toolkit is expected to report.
double RunScale();
// Device pixels to a designed pixel in the form's window, as the toolkit tells it.
double ShownScale(const platform::TForm& form);
// The control's place in its form's client area, in device pixels, each edge
// where the toolkit puts it; for a form, its whole client area.
TBounds DevicePlace(const TControl* control);
// The device pixels of the control's place as its window shows them now.
platform::TBitmap DevicePicture(const TControl* control);
// Press and release at a device pixel of the control's place, as the window
// system delivers a click there.
void ClickAtDevicePixel(const TControl* control, TPoint device);
// The colour a picture control shows where its picture does not reach: on
// Qt what lies under it, read beside it; on Win32 the window's colour, which
// it paints itself.
platform::TColor MarginColour(const TControl* image);
// Each caption, choice and one-line field text that the form shows now (a
// page's tabs in view, a combo box's items), with the width its text takes
// in its font and the width its control has for it; a label's height too.
struct TFit {
    std::string what;
    int needed = 0;
    int room = 0;
};
std::vector<TFit> ShownFits(const platform::TForm& form);
// The free area of the screen the form is on (without the task bar and the
// like), in the driver's points.
TBounds WorkArea(const platform::TForm& form);

// ---- The toolkit's plain field, an oracle -----------------------------------

// A field of the toolkit's own, editable and with none of the program's rules
// (Qt's QLineEdit or QPlainTextEdit, Win32's EDIT), beside a field of the
// program's: on the same parent, of the same kind (one line or several), in
// the same font and holding the same text. Given the same real input as the
// program's field, it shows what the toolkit itself makes of that input; it
// goes when the object does.
class TPlainField {
public:
    // maxLength 0: the toolkit's own limit.
    TPlainField(const TControl* like, TBounds place, int maxLength = 0);
    ~TPlainField();
    TPlainField(const TPlainField&) = delete;
    TPlainField& operator=(const TPlainField&) = delete;

    // A click at a point of the field, which takes the keyboard focus there:
    // Type and PressKey then go to it.
    void Click(TPoint p);
    std::string Text() const;
    // The field's client area as drawn now, after every paint waiting.
    platform::TBitmap Picture() const;

    struct TNative;

private:
    std::unique_ptr<TNative> native_;
};

// ---- Fonts -------------------------------------------------------------------

// The font of a control's native widget, a rich field's that of its text:
// the face the toolkit was given (the program's substitute for a missing
// one), the face it draws in (what it made of that among the faces
// installed), the characters' height in pixels and whether it is bold.
struct TShownFont {
    std::string face;
    std::string drawnFace;
    int pixelHeight = 0;
    bool bold = false;
};
TShownFont ShownFont(const TControl* control);
// Whether the system has a face of this name.
bool IsInstalledFace(const std::string& face);
// A face the system has, whatever else it has.
std::string AnInstalledFace();

} // namespace driver

// Failures show the driver's values as values.
namespace driver {
inline void PrintTo(const TSelection& s, std::ostream* out) {
    *out << "[" << s.start << ", " << s.end << ")";
}
inline void PrintTo(const TBounds& b, std::ostream* out) {
    *out << "{" << b.left << ", " << b.top << ", " << b.width << "x" << b.height << "}";
}
inline void PrintTo(const TViewStart& v, std::ostream* out) {
    *out << "{line " << v.line << ", column " << v.column << "}";
}
inline void PrintTo(const TTitleBar& t, std::ostream* out) {
    *out << "{minimize " << t.minimize << ", maximize " << t.maximize << ", close " << t.close
         << "}";
}
} // namespace driver
