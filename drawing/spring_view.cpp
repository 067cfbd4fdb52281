#include "drawing/spring_view.h"

#include <cmath>

#include "drawing/rounding.h"
#include "drawing/spring_coil.h"

const std::array<CoilVertex, kCoilVertices>& coil() {
  static const auto table = [] {
    std::array<CoilVertex, kCoilVertices> t{};
    for (int i = 0; i < kCoilVertices; ++i) {
      const std::uint64_t bits = kBakedCoil.significand[i];
      const long double size = std::ldexp(static_cast<long double>(bits | kSignBit), kBakedCoil.exponent[i]);
      t[i] = {coil_angle(i + 1), (bits & kSignBit) != 0 ? -size : size, kBakedCoil.x[i]};
    }
    return t;
  }();
  return table;
}

// Worked out in double first. With the sine rounded to a double, p - q lies within
// 5 * 2^-53 * (|p| + |q|) of the exact d*a - 3d*sin a, and the sum in long double within
// 3 * 2^-64 * (|p| + |q|) of it: where p - q is farther than 2^-49 * (|p| + |q|) from a half-way
// point, both round to the same pixel. Nearer, or where the doubles are too large or not numbers,
// the long double sum decides. In WebAssembly a long double is a quad computed in software, and
// these sums took a quarter of the time a run spent drawing the spring.
std::int32_t coil_term(double d, const CoilVertex& v) {
  const double p = d * v.a;
  const double q = 3 * d * static_cast<double>(v.sin_a);
  const double y = p - q;
  const double below = std::floor(y);
  const double above_below = y - below;
  if (std::fabs(above_below - 0.5) > (std::fabs(p) + std::fabs(q)) * 0x1p-49) {
    return wrap_px(static_cast<std::int64_t>(below) + (above_below > 0.5 ? 1 : 0));
  }
  const long double dl = d;
  return round_px(dl * v.a - 3 * dl * v.sin_a);
}

namespace {

// The curve's vertical term, shifted so that the curve starts at the hook's end (y = 40).
std::int32_t vertex_y(double d, std::int32_t t0, const CoilVertex& v) { return coil_term(d, v) + 40 - t0; }

std::int32_t curve_offset(long double d) { return round_px(static_cast<long double>(3.1415) * d / 2 - 3 * d); }

}  // namespace

SpringFrame spring_motion(const SpringState& s) {
  const double omega0 = static_cast<double>(std::sqrt(static_cast<long double>(s.kspr) / s.masa));
  const double wychylenie =
      static_cast<double>(std::cos(static_cast<long double>(omega0) * s.czas) * static_cast<long double>(s.amp));
  return {omega0, wychylenie};
}

SpringFrame draw_spring_view(TCanvas& c, const SpringState& s) {
  const std::int32_t r = round_px(std::sqrt(4.0L * s.masa_position));
  const SpringFrame motion = spring_motion(s);
  const double dlugosc0 =
      static_cast<double>(static_cast<long double>(9.81) * s.masa / s.kspr + static_cast<long double>(0.9));
  const double dlugosc = static_cast<double>(static_cast<long double>(dlugosc0) + motion.wychylenie);

  c.Font.Name = "Arial";
  c.Font.Height = -12;

  c.Rectangle(0, 0, kSpringViewWidth, kSpringViewHeight);

  c.Pen.Color = clSilver;
  c.Brush.Color = clSilver;
  c.Rectangle(40, 10, 120, 20);
  c.MoveTo(80, 20);
  c.LineTo(80, 40);

  c.Pen.Color = clRed;
  const auto& table = coil();
  const std::int32_t t0 = curve_offset(dlugosc);
  TPoint end;
  for (const CoilVertex& v : table) {
    end = {v.x, vertex_y(dlugosc, t0, v)};
    c.LineTo(end.x, end.y);
  }

  // The rest marks sit where the ball's top edge hangs with no displacement.
  const std::int32_t yr = vertex_y(dlugosc0, curve_offset(dlugosc0), table.back()) + 10;
  c.Pen.Color = clSilver;
  c.MoveTo(20, yr);
  c.LineTo(50, yr);
  c.MoveTo(110, yr);
  c.LineTo(140, yr);

  c.Font.Color = clRed;
  c.Brush.Color = clWhite;
  c.TextOut(5, yr - 7, "y0");

  c.Pen.Color = clRed;
  c.Brush.Color = clSilver;
  c.MoveTo(end.x, end.y);
  c.LineTo(end.x, end.y + 10);
  c.Ellipse(end.x - r + 1, end.y + 10, end.x + r + 1, end.y + 10 + 2 * r);

  return motion;
}
