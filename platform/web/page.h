#pragma once
// What the C++ side asks of the page: each function here calls the function of the same job in
// the page's table (SprezolinPage in web/page.js and the files beside it), all through one
// call; the page answers through the functions of events.cpp. Elements are named by their
// widget's handle.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace page {

void create(int handle, int parent, std::string_view kind);
void destroy(int handle);
// A width below zero leaves the element its content's width.
void set_geometry(int handle, int left, int top, int width, int height);
void set_text(int handle, std::string_view text);
void set_html(int handle, std::string_view html);
// CSS declarations, each ending in ';' ("color: #000000; font-size: 12px;"), added to the
// element's own: several in one call, as each call into the page has its cost.
void set_style(int handle, std::string_view declarations);
// An empty value removes the attribute.
void set_attribute(int handle, std::string_view name, std::string_view value);
// What a screen reader says of the element beyond its name.
void set_description(int handle, std::string_view text);
void focus(int handle);
// The handle of the element that has the keyboard focus, or 0.
int focused();
void set_tab_order(int window, std::span<const int> controls);

void set_title(std::string_view title);
void set_icon(std::string_view name);
void show_window(int handle);
void open_modal(int handle);
void close_modal(int handle);
void error_box(std::string_view caption, std::string_view text);
// A status message for screen readers, spoken after what they are saying, never shown.
void announce(std::string_view text);
void show_end_notice();
// Calls end_program in a task of its own.
void end_later();

// Shows the character at `character` (counted in characters) of a menu item's caption
// underlined, and makes `letter` (UTF-8) the key that chooses the item.
void set_access_key(int item, int character, std::string_view letter);
void set_enabled(int handle, bool enabled);
void slider_state(int handle, int min, int max, int position, bool enabled);
void scroll_to(int handle, int top);

// Copies the rectangle [left, right) x [top, bottom) of a width x height picture of R, G, B, A
// bytes onto the canvas.
void paint(int handle, const std::uint32_t* rgba, int width, int height, int left, int top, int right, int bottom);
// Decodes the picture in the background; events.cpp hears when it is done and takes its RGBA
// bytes into `rgba` (width * height * 4 of them) while it handles that event.
void decode_jpeg(int handle, std::span<const std::uint8_t> data);
void take_picture(int handle, std::uint8_t* rgba);

// The browser's decimal separator for the user's language.
std::string decimal_separator();
// CSS custom properties the page's style sheet takes its system colours from.
void set_colour_variable(std::string_view name, std::uint32_t rgb);

// Runs `task` once, `ms` milliseconds from now, in a task of its own. Returns an id for cancel.
int schedule(int ms, std::function<void()> task);
void cancel(int id);
// Runs the task that `id` names, if it is still due (called when its time has come).
void run_scheduled(int id);

double now_ms();

}  // namespace page
