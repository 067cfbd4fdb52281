#pragma once
// A modal error box centred on the screen: the error icon, the text, and one OK button that is
// the default and also answers Esc. Timers keep running while it is open. On the desktop it
// returns once the box is closed; in the browser, as soon as it is shown.
#include <string_view>

#include "native_types.h"

void show_error_box(native::Widget* owner, std::string_view caption, std::string_view text);
