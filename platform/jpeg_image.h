#pragma once
// JPEG pictures decoded from memory with libjpeg, and shown in an image control.
#include <cstdint>
#include <span>

#include "platform/jpeg_decode.h"

class TImage;

// Draws the picture at its own size from the control's top-left corner, clipped to the control.
// A picture that cannot be decoded leaves the control as it was.
void load_jpeg(TImage& image, std::span<const std::uint8_t> data);
