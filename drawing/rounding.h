#pragma once
// Every real value that becomes a pixel rounds to the nearest integer, ties to even, and keeps
// the low 32 bits of the result.
#include <cmath>
#include <cstdint>

inline std::int32_t wrap_px(std::int64_t whole) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(whole)); }

inline std::int32_t round_px(long double v) { return wrap_px(std::llrint(v)); }
