#pragma once

#include <cstdint>

// The page script's functions (WebPage.js), as the program calls them.
extern "C" {
int vork_web_virtual_clock();
double vork_web_virtual_target();
void vork_web_settled(double now);
int vork_web_hidden();
void vork_web_create_window(int id, int left, int top, int width, int height, int centered, int dialog, int owner);
void vork_web_destroy_window(int id);
void vork_web_show_window(int id, int shown);
void vork_web_set_caption(int id, char const* caption);
void vork_web_resize_window(int id, int width, int height);
void vork_web_present(int id, std::uint32_t const* pixels, int x, int y, int width, int height);
int vork_web_take_event(std::int32_t* fields, char* code, int codeSize);
void vork_web_wait(double milliseconds);
void vork_web_beep();
int vork_web_page_option(char const* name, char* value, int valueSize);
void vork_web_program_ended(int status);
}
