#pragma once
// Tells a screen reader of a change that no key of the user's shows by itself, such as a run
// starting or ending: a short text, spoken and never shown, after what the reader is saying
// where its platform allows. Nothing on screen changes.
#include <string_view>

#include "native_types.h"

void announce_status(native::Widget* window, std::string_view text);
