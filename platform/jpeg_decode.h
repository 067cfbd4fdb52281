#pragma once
// JPEG pictures decoded from memory with libjpeg. Includes no Qt header, so that the fuzzer can
// build it alone.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct RgbPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xFFRRGGBB, row by row
};

// Nothing for data that is damaged anywhere, even where libjpeg would only warn and go on.
std::optional<RgbPicture> decode_jpeg(std::span<const std::uint8_t> data);
