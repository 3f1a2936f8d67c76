#pragma once

#include <cstdint>

namespace vork {

// The kinds of the page's events, as the page script numbers them (its `kinds`). They are the
// page's own numbers, apart from TWindowEventKind's order, so that a kind added there never
// shifts what the page means.
enum class TWebEventKind : std::int32_t {
    MouseDown = 0,
    MouseUp = 1,
    MouseMove = 2,
    KeyDown = 3,
    KeyUp = 4,
    CloseRequest = 5,
    Resized = 6,
    Exposed = 7,
    Concealed = 8,
    Quit = 9,
    MouseLeave = 10,
};

} // namespace vork

// The page script's functions (WebPage.js), as the program calls them.
extern "C" {
int vork_web_virtual_clock();
double vork_web_virtual_target();
void vork_web_settled(double now);
int vork_web_hidden();
// `popup`: 0 a window of its own or a box, 1 a hint, 2 a popup menu (TPopupKind's order).
void vork_web_create_window(
    int id, int left, int top, int width, int height, int centered, int dialog, int owner, int popup);
void vork_web_destroy_window(int id);
void vork_web_show_window(int id, int shown);
void vork_web_set_caption(int id, char const* caption);
void vork_web_resize_window(int id, int width, int height);
void vork_web_move_window(int id, int left, int top);
// The window's client origin on the page, in program pixels, into origin[0] and origin[1].
void vork_web_window_origin(int id, std::int32_t* origin);
// The page's view in program pixels (left, top, right, bottom) into area[0..3].
void vork_web_work_area(std::int32_t* area);
void vork_web_grab_pointer(int id, int grab);
void vork_web_set_cursor(char const* cssName);
void vork_web_present(int id, std::uint32_t const* pixels, int x, int y, int width, int height);
int vork_web_take_event(std::int32_t* fields, char* code, int codeSize);
void vork_web_wait(double milliseconds);
void vork_web_beep();
int vork_web_page_option(char const* name, char* value, int valueSize);
void vork_web_program_ended(int status);
}
