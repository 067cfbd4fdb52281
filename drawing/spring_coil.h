#pragma once
// The spring's coil: its vertices' angles, their sines in extended precision and the x of each,
// none of which depends on the state. Vertex i (1 to 173) is at index i - 1.
#include <array>
#include <cstdint>

inline constexpr int kCoilVertices = 173;

// A quarter turn plus 0.2 rad per vertex.
inline double coil_angle(int i) { return static_cast<double>(0.2L * i + static_cast<long double>(1.57075)); }

struct CoilVertex {
  double a;
  long double sin_a;
  std::int32_t x;
};

// The vertices, unpacked from kBakedCoil on the first call (spring_view.cpp).
const std::array<CoilVertex, kCoilVertices>& coil();

// The curve's vertical term at vertex v of a spring d long, d·a − 3d·sin a, rounded to a pixel
// exactly as the sum in long double rounds (spring_view.cpp).
std::int32_t coil_term(double d, const CoilVertex& v);

// What spring_coil.cpp keeps, as tools/make/bake_spring_coil works it out in the desktop's extended
// precision: each sine exactly, as its 64-bit significand (whose top bit, always set, stands for
// the sign instead: set for a negative sine) times a power of two, which any long double of 64
// bits or more holds exactly, and the x of each vertex. Worked out at the start instead, in
// WebAssembly's long double (a quad computed in software), they took some 2.5 ms before the first
// frame; kept as quads they would take 3.7 KB of the page's script.
inline constexpr std::uint64_t kSignBit = std::uint64_t{1} << 63;

struct BakedCoil {
  std::uint64_t significand[kCoilVertices];
  std::int8_t exponent[kCoilVertices];
  std::int8_t x[kCoilVertices];
};
extern const BakedCoil kBakedCoil;
