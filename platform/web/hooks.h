#pragma once
// What the window types offer the page's events (events.cpp) beyond their public operations.
#include <cstdint>
#include <span>

class TImage;

// After application_terminate: events and ticks are no longer handled.
bool program_ended();
// The end that application_terminate asked for (application.cpp).
void end_program();

// Shows decoded RGBA pixels in the image control as load_jpeg would (jpeg_image.cpp).
void show_picture(TImage& image, std::span<const std::uint8_t> rgba, int width, int height);

// Brings every slider's spoken value up to date: it is read from the labels, which the handlers
// change (scroll_bar.cpp).
void refresh_slider_values();
