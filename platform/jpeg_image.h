#pragma once
// JPEG pictures shown in an image control.
#include <cstdint>
#include <span>

class TImage;

// Draws the picture at its own size from the control's top-left corner, clipped to the control.
// A picture that cannot be decoded leaves the control as it was.
void load_jpeg(TImage& image, std::span<const std::uint8_t> data);
