#pragma once
// The page's side of the web backend (Dom.js): its elements by number, and
// the events they send. Private to the web backend and its tests.

#include "platform/Types.h"

#include <cstdint>

extern "C" {
int znk_create(const char* kind);
void znk_destroy(int id, int remove);
int znk_exists(int id);
void znk_set_parent(int id, int parent);
void znk_set_bounds(int id, int left, int top, int width, int height);
void znk_set_caption(int id, const char* text);
void znk_set_value(int id, const char* text);
char* znk_value(int id); // the caller frees it
void znk_set_title(int id, const char* text);
void znk_set_enabled(int id, int enabled);
int znk_enabled(int id);
void znk_set_hidden(int id, int hidden);
int znk_hidden(int id);
// The substitute stands in where the page lacks the face itself (empty: none).
void znk_set_font(int id, const char* face, const char* substitute, int pixels, int bold,
                  std::uint32_t color);
void znk_set_class(int id, const char* name, int on);
int znk_shown(int id);
int znk_is_tab_stop(int id);
void znk_set_tab_index(int id, int index);
int znk_tab_index(int id);
void znk_focus(int id, int selectAll);
int znk_has_focus(int id);
int znk_client_left(int id);
int znk_client_top(int id);
int znk_pointer_x();
int znk_pointer_y();
void znk_selection(int id, int* start, int* end, int* backward);
void znk_set_selection(int id, int anchor, int caret);
void znk_insert_text(int id, const char* text);
void znk_end_typing_step(int id);
void znk_scroll(int id, int* down, int* right);
void znk_set_scroll(int id, int down, int right);
void znk_set_style(int id, const char* property, const char* value);
void znk_set_read_only(int id, int readOnly);
int znk_read_only(int id);
void znk_set_number(int id, int number);
int znk_number(int id);
void znk_add_item(int id, const char* text);
void znk_drop_list(int id, int dropped);
void znk_join_group(int id, int group);
void znk_set_checked(int id, int checked);
int znk_checked(int id);
void znk_add_page(int pages, int sheet, const char* caption);
void znk_set_page_caption(int sheet, const char* caption);
void znk_show_page(int pages, int index);
double znk_device_ratio();
void znk_watch_ratio(void (*changed)());
void znk_device_box(int id, int cssWidth, int cssHeight, double* out);
void znk_watch_size(int id, void (*changed)(void*), void* context);
void znk_size_canvas(int id, int width, int height);
void znk_put_pixels(int id, const std::uint8_t* rgba, int width, int height);
void znk_listen(int id, const char* kinds);
void znk_soon(void (*callback)(void*), void* context);
int znk_start_timer(void* timer, int interval);
void znk_stop_timer(int handle);
void znk_show_notice(int id, const char* text);
void znk_make_dialog(int id);
void znk_dialog_size(int id, int width, int height, int minWidth, int minHeight, int fixed);
void znk_place_dialog(int id);
int znk_is_dialog(int id);
void znk_watch_activation(int id);
int znk_held_focus_last(int frame, int id);
int znk_focus_usable(int id);
void znk_align_frame(int id);
void znk_raise_frame(int id);
void znk_hide_frame(int id);
}

namespace platform::web {

// What an element tells of, with the numbers Dom.js sends.
enum class TEventType : int {
    Click = 1, // a button was clicked (by the mouse or the keyboard)
    // a = 0 typing, 1 deletion, 2 undo or redo, 3 other, 4 a paste or a drop
    // (b = 1), 5 another insertion (an input method's); text: what goes in
    BeforeInput = 2,
    Input = 3,       // the field's text changed: text
    KeyDown = 4,     // a = modifiers (1 Shift, 2 Ctrl, 4 Alt, 8 Meta), b = 1 repeated; text = key
    Press = 5,       // left button: a, b = point in the element, 1/64 pixel
    Release = 6,     // as Press, wherever the pointer is
    DoublePress = 7, // the second press of a double-click
    Change = 8,      // a radio button was chosen
    Blur = 9,        // the focus left
    Wheel = 10,      // the wheel turned over the element: a = 1 up (away from the user), -1 down
    TabPressed = 20, // a = the tab's index
    ItemChosen = 21, // a = the index of the item chosen from a combo box's list
    Resized = 22,    // a dialog's client area took another size: a, b = width, height
    CloseAsked = 23, // a dialog's close button was clicked
    FrameUsed = 24,  // a press on a frame's title bar or background
};

struct TEvent {
    TEventType type;
    int a = 0, b = 0;
    const char* text = nullptr; // UTF-8, or nullptr
};

namespace modifiers {
inline constexpr int Shift = 1, Ctrl = 2, Alt = 4, Meta = 8;
}

// A field's text, as the page holds it.
String ValueOf(int id);
String TextOf(const TEvent& event);

} // namespace platform::web
