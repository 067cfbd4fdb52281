#pragma once
// What a screen reader (NVDA, Narrator) is told of our controls beyond what the standard controls
// tell of themselves: the sliders' names and values with their units, the pictures as graphics
// with a name and a description. They go on the controls as Windows' annotations (oleacc's
// IAccPropServices) while a screen reader runs: at the start when one is running, or when Windows
// announces that one has started; a program started with none loads no accessibility library.
#include <string_view>

#include "win32_api.h"

void set_accessible_name(HWND window, std::string_view name);
void set_accessible_description(HWND window, std::string_view description);
// Also tells a screen reader listening that the value changed.
void set_accessible_value(HWND window, std::string_view value);
void set_accessible_graphic(HWND window);
// A window that shows nothing a reader needs.
void hide_from_screen_readers(HWND window);

// A screen reader runs, or ran since the program started.
bool screen_reader_active();

// Windows announced a change of its accessibility settings (WM_SETTINGCHANGE).
void accessibility_setting_changed(WPARAM setting);
