#pragma once
// What the window types offer the page's events (events.cpp) beyond their public operations.
#include <functional>

// After application_terminate: events and ticks are no longer handled.
bool program_ended();

// Runs the handler of an event unless the program has ended, then gives the page what it changed
// (events.cpp).
void handle_event(const std::function<void()>& handler);

// The decimal separator of the browser's language, which stands for the regional settings, as a
// code point: a point until the page gives another with settings_changed (regional_settings.cpp).
void set_decimal_separator(int code_point);

// Brings every slider's spoken value up to date: it is read from the labels, which the handlers
// change (scroll_bar.cpp).
void refresh_slider_values();
