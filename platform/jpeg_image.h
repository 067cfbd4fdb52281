#pragma once
// JPEG pictures decoded from memory with libjpeg, and shown in an image control.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class TImage;

struct RgbPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xFFRRGGBB, row by row
};

// Nothing for data that is damaged anywhere, even where libjpeg would only warn and go on.
std::optional<RgbPicture> decode_jpeg(std::span<const std::uint8_t> data);

// Draws the picture at its own size from the control's top-left corner, clipped to the control.
// A picture that cannot be decoded leaves the control as it was.
void load_jpeg(TImage& image, std::span<const std::uint8_t> data);
