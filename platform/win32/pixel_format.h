#pragma once
#include <cstdint>

namespace native {

// A bitmap's pixel for a colour (0xRRGGBB), opaque, as a 32-bit DIB holds it: B, G, R and an
// unused byte, which little-endian memory reads as 0xFFRRGGBB. The image control hands the
// bitmap's words to GDI as they are.
constexpr std::uint32_t pixel_of(std::uint32_t rgb) { return 0xFF000000u | rgb; }
constexpr std::uint32_t rgb_of(std::uint32_t pixel) { return pixel & 0xFFFFFFu; }

}  // namespace native
