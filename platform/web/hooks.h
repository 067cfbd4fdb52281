#pragma once
// What the window types offer the page's events (events.cpp) beyond their public operations.

// After application_terminate: events and ticks are no longer handled.
bool program_ended();
// The end that application_terminate asked for (application.cpp).
void end_program();

// Brings every slider's spoken value up to date: it is read from the labels, which the handlers
// change (scroll_bar.cpp).
void refresh_slider_values();
