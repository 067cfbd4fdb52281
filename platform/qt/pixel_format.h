#pragma once
#include <cstdint>

namespace native {

// A bitmap's pixel for a colour (0xRRGGBB), opaque, as the toolkit's images hold it: Qt's ARGB32
// words, 0xAARRGGBB. The image control shows the bitmap's words as they are.
constexpr std::uint32_t pixel_of(std::uint32_t rgb) { return 0xFF000000u | rgb; }
constexpr std::uint32_t rgb_of(std::uint32_t pixel) { return pixel & 0xFFFFFFu; }

}  // namespace native
