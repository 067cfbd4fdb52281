#pragma once
// A decoded picture, as the JPEG decoder gives it and the image control shows it.
#include <cstdint>
#include <vector>

struct RgbPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xFFRRGGBB, row by row
};
