#pragma once
// What the main window and the dialogs both do as top-level windows: the keyboard focus kept
// across activation, a move to a screen of another dpi, their labels painted and shown to screen
// readers.
#include <optional>

#include "native_types.h"
#include "win32_api.h"

// Answers the messages of a top-level window that both kinds answer alike.
std::optional<std::intptr_t> top_level_message(native::Widget& window, native::WindowHandle& focus, int& dpi,
                                               const native::Message& message);
