// The test driver in the browser: the test runs in the page, the input
// comes from outside it through the DevTools protocol (Input.h), and what
// the page shows is read from its elements (Page.js).

#include "driver/Driver.h"

#include "Input.h"
#include "Page.h"

#include "platform/Form.h"
#include "platform/PageControl.h"
#include "platform/RadioGroup.h"
#include "platform/web/NativeWidget.h"

#include <emscripten/emscripten.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace driver {

namespace web {

std::string Taken(char* text) {
    std::string taken = text ? text : "";
    std::free(text);
    return taken;
}

} // namespace web

namespace {

using web::TInput;

int Id(const TControl* control) {
    const int id = platform::web::IdOf(control);
    EXPECT_TRUE(id != 0 && znk_exists(id)) << "the control has no element";
    return id;
}

int Id(const platform::TForm& form) {
    return Id(static_cast<const TControl*>(&form));
}

struct TBox {
    double left = 0, top = 0, width = 0, height = 0;
};

TBox BoxOf(int id) {
    double box[4] = {};
    znkt_box(id, box);
    return {box[0], box[1], box[2], box[3]};
}

TBox PartOf(int id, int index) {
    double box[4] = {};
    EXPECT_TRUE(znkt_part_box(id, index, box)) << "no such part: " << index;
    return {box[0], box[1], box[2], box[3]};
}

// A point of the control in the page's viewport, where the input goes: the
// control's client pixels count from inside its element's border, as the
// backend maps the pointer; the input goes to the middle of the pixel.
struct TPagePoint {
    double x, y;
};

TPoint ClientCorner(int id) {
    return {znk_client_left(id), znk_client_top(id)};
}

TPagePoint At(const TControl* control, TPoint p) {
    const TPoint corner = ClientCorner(Id(control));
    return {corner.X + p.X + 0.5, corner.Y + p.Y + 0.5};
}

TPagePoint CentreOf(const TBox& box) {
    return {box.left + box.width / 2, box.top + box.height / 2};
}

const char* ButtonName(Button button) {
    switch (button) {
    case Button::Left:
        return "left";
    case Button::Right:
        return "right";
    case Button::Middle:
        return "middle";
    }
    return "left";
}

// The DevTools protocol's names of the keys (the US layout's codes).
const char* KeyName(Key key) {
    switch (key) {
    case Key::Backspace:
        return "Backspace";
    case Key::Delete:
        return "Delete";
    case Key::Return:
        return "Enter";
    case Key::Space:
        return "Space";
    case Key::Escape:
        return "Escape";
    case Key::Tab:
        return "Tab";
    case Key::Left:
        return "ArrowLeft";
    case Key::Right:
        return "ArrowRight";
    case Key::Up:
        return "ArrowUp";
    case Key::Down:
        return "ArrowDown";
    case Key::Home:
        return "Home";
    case Key::End:
        return "End";
    case Key::PageUp:
        return "PageUp";
    case Key::PageDown:
        return "PageDown";
    case Key::Insert:
        return "Insert";
    case Key::A:
        return "KeyA";
    case Key::C:
        return "KeyC";
    case Key::V:
        return "KeyV";
    case Key::X:
        return "KeyX";
    case Key::Y:
        return "KeyY";
    case Key::Z:
        return "KeyZ";
    case Key::KeypadEnter:
        return "NumpadEnter";
    case Key::F2:
        return "F2";
    case Key::F3:
        return "F3";
    }
    return "";
}

void NotOnTheWeb(const char* what) {
    ADD_FAILURE() << "the web driver has no " << what << ": a page in a browser's tab has none";
}

EM_ASYNC_JS(void, znkt_set_clipboard, (const char* text),
            { await navigator.clipboard.writeText(UTF8ToString(text)); });

EM_ASYNC_JS(char*, znkt_clipboard, (),
            { return allocateUTF8(await navigator.clipboard.readText()); });

} // namespace

const TTraits& Backend() {
    static const TTraits browser{
        .name = "web",
        .designedSizeIsClientSize = true,
        .undoKeepsOneStep = false,
        .wordDeletionExtendsTheSelection = false,
        .clipboardEndsLinesInCrLf = false,
        .comboCurrentItemFollowsNone = false,
        .pageTurnFocusesTheTabs = false,
        .pointsAreDevicePixels = false,
        .designedPlaceOnTheScreen = false,
        .titleBarMinimizesAndMaximizes = false,
        .inputQueuesWhileBusy = false,
        .scales = {1, 1.25, 1.5, 1.75, 2},
    };
    return browser;
}

// ---- Waiting ------------------------------------------------------------------

// A turn of the page's loop: what the events posted (a zero-time timer, the
// first activation) runs.
void Settle() {
    web::Sleep(0);
}

void Wait(int milliseconds) {
    web::Sleep(milliseconds);
}

bool WaitFor(const std::function<bool()>& condition, int milliseconds) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        web::Sleep(5);
    }
    return true;
}

// ---- Windows ------------------------------------------------------------------

bool ShowActive(platform::TForm& form) {
    form.Show();
    return WaitFor([&form] { return IsActive(form); }) && (Settle(), true);
}

// A frame of the page is active while it shows and the page has the focus.
bool IsActive(const platform::TForm& form) {
    return form.Visible() && znkt_page_has_focus();
}

// Back to a frame as the user comes back to a window: a press on its title
// bar, or on its background where it has no title bar.
bool Activate(platform::TForm& form) {
    const int id = Id(form);
    double box[4] = {}, point[2] = {};
    if (znkt_frame_part(id, 0, box))
        TInput().Move(box[0] + 4, box[1] + box[3] / 2).Down("left", 1).Up("left", 1).Send();
    else if (znkt_free_point(id, point))
        TInput().Move(point[0], point[1]).Down("left", 1).Up("left", 1).Send();
    return WaitFor([&form] { return IsActive(form); });
}

void Minimize(platform::TForm&) {
    NotOnTheWeb("minimize");
}

void Maximize(platform::TForm&) {
    NotOnTheWeb("maximize");
}

void Restore(platform::TForm&) {
    NotOnTheWeb("restore");
}

bool IsMinimized(const platform::TForm&) {
    return false;
}

namespace {

// A part of a dialog's frame (znkt_frame_part), or a failure for a frame of
// the page's row, which has none.
bool FramePart(const platform::TForm& form, int which, TBox& part) {
    double box[4] = {};
    if (!znkt_frame_part(Id(form), which, box)) {
        NotOnTheWeb("frame of its own to take hold of for its main frame");
        return false;
    }
    part = {box[0], box[1], box[2], box[3]};
    return true;
}

// A press on a point, the pointer dragged by so much, and the release there.
void Drag(double x, double y, double right, double down) {
    TInput().Move(x, y).Down("left", 1).Move(x + right, y + down).Up("left", 1).Send();
}

// The bottom right corner's handle, a point of it in the frame's border.
// Where the corner would go out of the page's view, the frame is first moved
// by its title bar to make room, as the user does.
void DragCorner(const platform::TForm& form, int right, int down) {
    TBox corner, bar;
    if (!FramePart(form, 2, corner) || !FramePart(form, 0, bar))
        return;
    int view[2] = {};
    znkt_viewport(view);
    double x = corner.left + corner.width - 2, y = corner.top + corner.height - 2;
    const double left = std::max(0.0, std::min(bar.left, x + right - (view[0] - 1)));
    const double up = std::max(0.0, std::min(bar.top, y + down - (view[1] - 1)));
    if (left > 0 || up > 0) {
        Drag(bar.left + 4, bar.top + bar.height / 2, -left, -up);
        x -= left;
        y -= up;
    }
    Drag(x, y, right, down);
}

// What the page sizes anew tells its observers before it next draws.
EM_ASYNC_JS(void, znkt_next_frames, (), {
    for (var i = 0; i < 2; ++i)
        await new Promise(function(done) { requestAnimationFrame(function() { done(); }); });
});

} // namespace

void CloseByTitleBar(platform::TForm& form) {
    TBox close;
    if (!FramePart(form, 1, close))
        return;
    const TPagePoint at = CentreOf(close);
    TInput().Move(at.x, at.y).Down("left", 1).Up("left", 1).Send();
}

void ResizeFromProgram(platform::TForm& form, int width, int height) {
    znkt_style_frame_size(Id(form), width, height);
    znkt_next_frames();
    Settle();
}

void ResizeFromOutside(platform::TForm& form, int width, int height) {
    const TBounds frame = ShownFrame(form);
    DragCorner(form, width - frame.width, height - frame.height);
    Settle();
}

void MoveFromOutside(platform::TForm& form, int right, int down) {
    TBox bar;
    if (FramePart(form, 0, bar))
        Drag(bar.left + 4, bar.top + bar.height / 2, right, down);
    Settle();
}

// The frame in the page has no title bar of its own: the browser's tab has the title.
TTitleBar ShownTitleBar(const platform::TForm&) {
    return {};
}

// ---- The pointer --------------------------------------------------------------

TPoint ToScreen(const TControl* control, TPoint p) {
    const TPoint corner = ClientCorner(Id(control));
    return {corner.X + p.X, corner.Y + p.Y};
}

void PointAt(const TControl* control, TPoint p) {
    const TPagePoint at = At(control, p);
    TInput().Move(at.x, at.y).Send();
}

void Click(const TControl* control, TPoint p) {
    const TPagePoint at = At(control, p);
    TInput().Move(at.x, at.y).Down("left", 1).Up("left", 1).Send();
}

void DoubleClick(const TControl* control, TPoint p) {
    const TPagePoint at = At(control, p);
    TInput().Move(at.x, at.y).Down("left", 1).Up("left", 1).Down("left", 2).Up("left", 2).Send();
}

void Press(const TControl* control, TPoint p) {
    Press(Button::Left, control, p);
}

void Release(const TControl* control, TPoint p) {
    Release(Button::Left, control, p);
}

// The page handles its events one after another, each to its end, so a
// release waits for nothing; the pointer moves on in the same go.
void ClickWhileBusy(const TControl* control, TPoint released, TPoint pointerThen) {
    const TPagePoint at = At(control, released);
    const TPagePoint then = At(control, pointerThen);
    TInput().Move(at.x, at.y).Down("left", 1).Up("left", 1).Move(then.x, then.y).Send();
}

void Press(Button button, const TControl* control, TPoint p) {
    const TPagePoint at = At(control, p);
    TInput().Move(at.x, at.y).Down(ButtonName(button), 1).Send();
}

void Release(Button button, const TControl* control, TPoint p) {
    const TPagePoint at = At(control, p);
    TInput().Move(at.x, at.y).Up(ButtonName(button), 1).Send();
}

void ClickTab(const platform::TPageControl* pages, int index) {
    const int id = Id(pages);
    // Tabs wider than the strip scroll, with arrows at its right end: a user
    // clicks the arrows until the tab is in full view, as drawn.
    web::AwaitFrame();
    double arrows[8] = {};
    for (int step = 0; step < 16 && znkt_tab_arrows(id, arrows); ++step) {
        const TBox tab = PartOf(id, index);
        const int arrow = tab.left + tab.width > arrows[1] + 0.5 ? 1
                          : tab.left < arrows[0] - 0.5           ? 0
                                                                 : -1;
        if (arrow < 0 || arrows[4 + 3 * arrow] == 0)
            break;
        const double x = arrows[2 + 3 * arrow], y = arrows[3 + 3 * arrow];
        TInput().Move(x, y).Down("left", 1).Up("left", 1).Send();
    }
    const TPagePoint at = CentreOf(PartOf(id, index));
    TInput().Move(at.x, at.y).Down("left", 1).Up("left", 1).Send();
}

void ClickButton(const platform::TRadioGroup* group, int index) {
    const TPagePoint at = CentreOf(PartOf(Id(group), index));
    TInput().Move(at.x, at.y).Down("left", 1).Up("left", 1).Send();
}

void Wheel(const TControl* control, TPoint p, int notches) {
    const TPagePoint at = At(control, p);
    // A notch of a mouse's wheel is 100 CSS pixels in Chromium; up is negative.
    TInput().Move(at.x, at.y).Wheel(at.x, at.y, -100.0 * notches).Send();
    web::AwaitScrolls();
}

void ChooseFromList(const TControl* combo, int index) {
    const int id = Id(combo);
    const TPagePoint arrow = CentreOf(PartOf(id, -1));
    TInput().Move(arrow.x, arrow.y).Down("left", 1).Up("left", 1).Send();
    ASSERT_TRUE(WaitFor([id, index] {
        double box[4] = {};
        return znkt_part_box(id, index, box) && box[2] > 0;
    })) << "the list did not drop";
    const TPagePoint item = CentreOf(PartOf(id, index));
    TInput().Move(item.x, item.y).Down("left", 1).Up("left", 1).Send();
}

// ---- The keyboard -------------------------------------------------------------

// The control's first Tab stop, as Tab reaches it (a page control's tabs,
// a radio group's chosen button).
void FocusAsTab(const TControl* control) {
    if (platform::TNativeWidget* stop = platform::FirstTabStopIn(*control))
        platform::FocusAsTab(stop);
    else
        znk_focus(Id(control), 1);
}

// Each character by its key where the US layout has one, as a keyboard
// gives it; others by a key that types them, as a layout of another language
// delivers them: typing goes on over them as one step to undo, as over any
// other key.
void Type(std::string_view utf8) {
    TInput input;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::string_view character = utf8.substr(i, length);
        if (lead >= 0x20 && lead < 0x7F)
            input.Key(character, NoModifier);
        else
            input.Character(character);
        i += length;
    }
    input.Send();
}

void PressKey(Key key, unsigned modifiers) {
    TInput().Key(KeyName(key), modifiers).Send();
}

// The browser's fields redo on Ctrl+Shift+Z (and Ctrl+Y).
void PressRedo() {
    PressKey(Key::Z, Ctrl | Shift);
}

// ---- The clipboard ------------------------------------------------------------

void SetClipboard(std::string_view utf8) {
    znkt_set_clipboard(std::string(utf8).c_str());
}

std::string Clipboard() {
    return web::Taken(znkt_clipboard());
}

// ---- What the page shows ------------------------------------------------------

std::string ShownText(const TControl* control) {
    return web::Taken(znkt_text(Id(control)));
}

int ShownTextWidth(const TControl* control) {
    return znkt_text_width(Id(control), ShownText(control).c_str());
}

TSelection Selection(const TControl* control) {
    int start = 0, end = 0, backward = 0;
    znk_selection(Id(control), &start, &end, &backward);
    return {start, end};
}

std::string SelectedText(const TControl* control) {
    const TSelection selection = Selection(control);
    // The text is UTF-8 and the selection counts UTF-16 units.
    const std::string text = ShownText(control);
    std::size_t at = 0, units = 0, begin = 0, end = text.size();
    while (at < text.size()) {
        if (units == static_cast<std::size_t>(selection.start))
            begin = at;
        if (units == static_cast<std::size_t>(selection.end)) {
            end = at;
            break;
        }
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        units += length == 4 ? 2 : 1;
        at += length;
    }
    if (units == static_cast<std::size_t>(selection.start) && at == text.size())
        begin = at;
    return text.substr(begin, end - begin);
}

int Caret(const TControl* control) {
    int start = 0, end = 0, backward = 0;
    znk_selection(Id(control), &start, &end, &backward);
    return backward ? start : end;
}

void Select(const TControl* control, int start, int end) {
    znk_set_selection(Id(control), start, end);
}

std::vector<std::string> ShownItems(const TControl* control) {
    const std::string joined = web::Taken(znkt_items(Id(control)));
    std::vector<std::string> items;
    if (znkt_item_count(Id(control)) == 0)
        return items;
    std::size_t from = 0;
    for (std::size_t at; (at = joined.find('\n', from)) != std::string::npos; from = at + 1)
        items.push_back(joined.substr(from, at - from));
    items.push_back(joined.substr(from));
    return items;
}

// A combo box keeps its current item with its element; a radio group's is the one checked.
int ShownItemIndex(const TControl* control) {
    const int id = Id(control);
    if (dynamic_cast<const platform::TRadioGroup*>(control))
        return znkt_checked_item(id);
    return znk_number(id);
}

TBounds ShownBounds(const TControl* control) {
    int bounds[4] = {};
    znkt_offset(Id(control), -1, bounds);
    return {bounds[0], bounds[1], bounds[2], bounds[3]};
}

bool IsShown(const TControl* control) {
    return znk_shown(Id(control)) != 0;
}

bool IsShownEnabled(const TControl* control) {
    return znkt_enabled(Id(control)) != 0;
}

std::string ShownHint(const TControl* control) {
    return web::Taken(znkt_hint(Id(control)));
}

std::string HintOnShow() {
    return web::Taken(znkt_hint_on_show());
}

bool HasFocus(const TControl* control) {
    return znk_has_focus(Id(control)) != 0;
}

bool HasOwnFocus(const TControl* control) {
    return znkt_has_own_focus(Id(control)) != 0;
}

std::string TabText(const platform::TPageControl* pages, int index) {
    const std::vector<std::string> tabs = ShownItems(pages);
    return index >= 0 && index < static_cast<int>(tabs.size())
               ? tabs[static_cast<std::size_t>(index)]
               : std::string();
}

int TabCount(const platform::TPageControl* pages) {
    return znkt_item_count(Id(pages));
}

TBounds ShownItemBounds(const TControl* group, int index) {
    int bounds[4] = {};
    znkt_offset(Id(group), index, bounds);
    return {bounds[0], bounds[1], bounds[2], bounds[3]};
}

int FocusedItem(const TControl* group) {
    return znkt_focused_item(Id(group));
}

// A canvas's own pixels; any other element as the browser shows its client
// area, in designed pixels.
platform::TBitmap Picture(const TControl* control) {
    // The pictures drawn on are shown once the program hands back control.
    Settle();
    const int id = Id(control);
    int size[2] = {};
    if (!znkt_canvas_size(id, size)) {
        double box[4] = {};
        znkt_client_box(id, box);
        web::TShot shot = web::Screenshot(box[0], box[1], box[2], box[3], 1);
        return {shot.width, shot.height, std::move(shot.rgb)};
    }
    platform::TBitmap picture{size[0], size[1], {}};
    picture.Rgb.resize(static_cast<std::size_t>(size[0]) * static_cast<std::size_t>(size[1]) * 3);
    znkt_canvas_pixels(id, picture.Rgb.data());
    return picture;
}

bool HasNativeWidget(const TControl* control) {
    const int id = platform::web::IdOf(control);
    return id != 0 && znk_exists(id);
}

std::function<bool()> NativeWidgetWatch(const TControl* control) {
    const int id = Id(control);
    return [id] { return znk_exists(id) != 0; };
}

// ---- A window's frame ---------------------------------------------------------

TBounds ShownFrame(const platform::TForm& form) {
    const TBox box = BoxOf(Id(form));
    return {static_cast<int>(box.left), static_cast<int>(box.top), static_cast<int>(box.width),
            static_cast<int>(box.height)};
}

TBounds ShownClient(const platform::TForm& form) {
    const int id = Id(form);
    double box[4] = {};
    znkt_client_box(id, box);
    return {znk_client_left(id), znk_client_top(id), static_cast<int>(box[2]),
            static_cast<int>(box[3])};
}

// The user dragging the dialog's corner by as much as the client area is to grow.
void AskForSize(const platform::TForm& form, int width, int height) {
    const TBounds client = ShownClient(form);
    DragCorner(form, width - client.width, height - client.height);
    Settle();
}

// ---- Notices ------------------------------------------------------------------

std::string ShownNotice(const TControl* control) {
    return web::Taken(znkt_notice(Id(control)));
}

int ShownNotices() {
    return znkt_notices();
}

void DismissNotices() {
    znkt_dismiss_notices();
}

// ---- Multi-line fields --------------------------------------------------------

namespace {

struct TMemoShown {
    int lines = 0;
    bool scrollBar = false;
    int topLine = 0;
    int scrolledRight = 0;
};

TMemoShown MemoOf(const TControl* control) {
    int shown[4] = {};
    if (!znkt_memo(Id(control), shown)) {
        ADD_FAILURE() << "not a multi-line field";
        return {};
    }
    return {shown[0], shown[1] != 0, shown[2], shown[3]};
}

} // namespace

int ShownLineCount(const TControl* control) {
    return MemoOf(control).lines;
}

bool HasVerticalScrollBar(const TControl* control) {
    return MemoOf(control).scrollBar;
}

TViewStart ShownViewStart(const TControl* control) {
    const TMemoShown memo = MemoOf(control);
    // The column at the left edge: as many characters of the top line as
    // the view has scrolled past.
    const std::string text = ShownText(control);
    std::size_t from = 0;
    for (int line = 0; line < memo.topLine && from != std::string::npos; ++line) {
        from = text.find('\n', from);
        if (from != std::string::npos)
            ++from;
    }
    if (from == std::string::npos || memo.scrolledRight <= 0)
        return {memo.topLine, 0};
    const std::string line = text.substr(from, text.find('\n', from) - from);
    const int id = Id(control);
    int column = 0;
    for (std::size_t at = 0; at < line.size();) {
        if (znkt_text_width(id, line.substr(0, at).c_str()) >= memo.scrolledRight)
            break;
        const auto lead = static_cast<unsigned char>(line[at]);
        at += lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        ++column;
    }
    return {memo.topLine, column};
}

struct TTextWrites::TWatch {
    int id = 0;
};

TTextWrites::TTextWrites(const TControl* control) : watch_(std::make_unique<TWatch>()) {
    watch_->id = Id(control);
    znkt_watch_writes(watch_->id);
}

TTextWrites::~TTextWrites() {
    znkt_unwatch_writes(watch_->id);
}

int TTextWrites::Count() const {
    return znkt_writes(watch_->id);
}

} // namespace driver
