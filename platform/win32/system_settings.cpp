#include "system_settings.h"

#include "platform/colors.h"
#include "win32_api.h"
#include "window_classes.h"

void load_system_colours() {
  set_system_color(SystemColor::BtnFace, rgb_of_colorref(GetSysColor(COLOR_BTNFACE)));
  set_system_color(SystemColor::WindowText, rgb_of_colorref(GetSysColor(COLOR_WINDOWTEXT)));
  set_system_color(SystemColor::Window, rgb_of_colorref(GetSysColor(COLOR_WINDOW)));
  set_system_color(SystemColor::BtnShadow, rgb_of_colorref(GetSysColor(COLOR_BTNSHADOW)));
  set_system_color(SystemColor::BtnHighlight, rgb_of_colorref(GetSysColor(COLOR_BTNHIGHLIGHT)));
}

void start_win32_program() {
  register_window_classes();
  // New canvases keep the face they start with ("Sans Serif", canvas.cpp): the desktop baked
  // the masks that their text comes from for it (platform/web/glyph_table.cpp).
  load_system_colours();
}
