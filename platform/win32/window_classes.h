#pragma once
// Our own window classes: top-level windows (the main window and the dialogs), the image
// controls and the window that status messages for screen readers come from. Each window's
// widget hears its messages, and the notifications of its standard controls go on to the
// controls' own widgets.
#include "win32_api.h"

inline constexpr const wchar_t* kWindowClass = L"Sprezolin.Window";
inline constexpr const wchar_t* kImageClass = L"Sprezolin.Image";
inline constexpr const wchar_t* kNoticeClass = L"Sprezolin.Notice";

// Registers the classes; called once at start-up.
void register_window_classes();
