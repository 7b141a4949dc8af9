#pragma once
// The page as the web test driver reads it (Page.js), by the elements'
// numbers that the backend gives them (platform/web/Dom.h).

extern "C" {
int znkt_exists(int id);
void znkt_box(int id, double* box);
void znkt_client_box(int id, double* box);
void znkt_device_edges(int id, int client, int* edges);
int znkt_part_box(int id, int index, double* box);
int znkt_tab_arrows(int id, double* arrows);
char* znkt_fits(int formId);
void znkt_offset(int id, int index, int* bounds);
char* znkt_text(int id);
int znkt_text_width(int id, const char* text);
char* znkt_items(int id);
int znkt_item_count(int id);
int znkt_checked_item(int id);
int znkt_focused_item(int id);
int znkt_has_own_focus(int id);
int znkt_enabled(int id);
char* znkt_hint(int id);
char* znkt_hint_on_show();
char* znkt_notice(int id);
int znkt_notices();
void znkt_dismiss_notices();
int znkt_canvas_size(int id, int* size);
void znkt_canvas_pixels(int id, unsigned char* rgb);
int znkt_memo(int id, int* shown);
void znkt_watch_writes(int id);
int znkt_writes(int id);
void znkt_unwatch_writes(int id);
int znkt_page_has_focus();
int znkt_plain_field(int likeId, int left, int top, int width, int height, int maxLength);
void znkt_mark_probe(int id);
int znkt_font_settled(int id);
void znkt_face_probe(const char* face);
char* znkt_given_font(int id, int* height, int* bold);
void znkt_viewport(int* size);
void znkt_scroll_position(double* scroll);
int znkt_frame_part(int id, int which, double* box);
int znkt_free_point(int id, double* point);
void znkt_style_frame_size(int id, int width, int height);
}

#include <string>

namespace driver::web {

// A string the page allocated, taken over and freed.
std::string Taken(char* text);

} // namespace driver::web
