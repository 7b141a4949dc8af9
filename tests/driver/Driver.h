#pragma once
// What a user does to the program's controls, and what the toolkit then shows
// of them, read back from the native widgets: the window and contract tests
// are written once against these functions, and each backend implements them
// (tests/driver/qt, tests/driver/win32) from its toolkit's own input and widgets.
//
// Points are in the control's client pixels. Text positions are in UTF-16
// units, as both toolkits count them. Text is UTF-8, and a multi-line field's
// lines end in "\n" whatever the toolkit keeps.

#include "platform/Bitmap.h"
#include "platform/Types.h"

#include <functional>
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
    // Once its field names no item, Win32's combo box has no current item of
    // its own; Qt's keeps the last one (clearing it would empty the field and
    // lose the field's undo steps), while its arrow keys go on from none all the same.
    bool comboCurrentItemFollowsNone;
    // A page turned away from with the focus on it: Win32's tab control takes
    // the focus onto the tabs; Qt's stack of pages gives it to the page now shown.
    bool pageTurnFocusesTheTabs;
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
};
enum Modifier : unsigned { NoModifier = 0, Shift = 1, Ctrl = 2, Alt = 4 };

// Moves the keyboard focus to the control as Tab does: a field's whole text selected.
void FocusAsTab(const TControl* control);
// Types text character by character into the focused control, as a keyboard
// layout delivers it.
void Type(std::string_view utf8);
// Presses and releases a key, with modifiers held, in the focused control.
void PressKey(Key key, unsigned modifiers = NoModifier);

// ---- The clipboard ----------------------------------------------------------

void SetClipboard(std::string_view utf8);
std::string Clipboard();

// ---- What the toolkit shows -------------------------------------------------

// The text a control's native widget shows: a field's text (a combo box's
// field), a label's or button's caption.
std::string ShownText(const TControl* control);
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
std::string TabText(const platform::TPageControl* pages, int index);
int TabCount(const platform::TPageControl* pages);
// A radio group's button: its place in the group's client pixels, and which
// of them has the keyboard focus (-1: none).
TBounds ShownItemBounds(const TControl* group, int index);
int FocusedItem(const TControl* group);
// The control's client area as drawn now, after every paint waiting.
platform::TBitmap Picture(const TControl* control);

} // namespace driver

// Failures show the driver's values as values.
namespace driver {
inline void PrintTo(const TSelection& s, std::ostream* out) {
    *out << "[" << s.start << ", " << s.end << ")";
}
inline void PrintTo(const TBounds& b, std::ostream* out) {
    *out << "{" << b.left << ", " << b.top << ", " << b.width << "x" << b.height << "}";
}
} // namespace driver
