#pragma once
// Every real value that becomes a pixel rounds to the nearest integer, ties to even, and keeps
// the low 32 bits of the result.
#include <cmath>
#include <cstdint>

inline std::int32_t round_px(long double v) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(std::llrint(v)));
}
