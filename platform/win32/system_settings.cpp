#include "system_settings.h"

#include "platform/colors.h"
#include "win32_api.h"
// clang-format off
#include <commctrl.h>  // after windows.h
#include <objbase.h>
// clang-format on
#include "window_classes.h"

void load_system_colours() {
  set_system_color(SystemColor::BtnFace, rgb_of_colorref(GetSysColor(COLOR_BTNFACE)));
  set_system_color(SystemColor::WindowText, rgb_of_colorref(GetSysColor(COLOR_WINDOWTEXT)));
  set_system_color(SystemColor::Window, rgb_of_colorref(GetSysColor(COLOR_WINDOW)));
  set_system_color(SystemColor::BtnShadow, rgb_of_colorref(GetSysColor(COLOR_BTNSHADOW)));
  set_system_color(SystemColor::BtnHighlight, rgb_of_colorref(GetSysColor(COLOR_BTNHIGHLIGHT)));
}

void start_win32_program() {
  // COM for the screen readers' annotations of our controls.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  // The rich-edit control's class, RICHEDIT50W.
  LoadLibraryW(L"msftedit.dll");
  register_window_classes();
  // New canvases keep the face they start with ("Sans Serif", canvas.cpp): the desktop baked
  // the masks that their text comes from for it (platform/web/glyph_table.cpp).
  load_system_colours();
}
