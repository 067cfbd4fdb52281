#pragma once
#include <cstdint>

namespace native {

// A bitmap's pixel for a colour (0xRRGGBB), opaque, as the page's canvases take it: R, G, B, A
// bytes, which the module's little-endian memory reads as the word 0xAABBGGRR. The canvas copies
// the bitmap's bytes as they are.
constexpr std::uint32_t pixel_of(std::uint32_t rgb) {
  return 0xFF000000u | ((rgb & 0xFFu) << 16) | (rgb & 0xFF00u) | ((rgb >> 16) & 0xFFu);
}
constexpr std::uint32_t rgb_of(std::uint32_t pixel) {
  return ((pixel & 0xFFu) << 16) | (pixel & 0xFF00u) | ((pixel >> 16) & 0xFFu);
}

}  // namespace native
