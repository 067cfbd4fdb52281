#pragma once
// A window's labels as screen readers find them: static texts among the parts of its client
// area, beside its child windows. Made when a screen reader asks for the client area, never
// before, and from oleacc loaded then.
#include <optional>

#include "win32_api.h"

// The answer to WM_GETOBJECT of a window that paints labels, when asked for its client area.
std::optional<LRESULT> accessible_client(const native::Widget& window, WPARAM wparam, LPARAM lparam);

// Tells a screen reader that the label's text changed.
void label_name_changed(const native::Label& label);
