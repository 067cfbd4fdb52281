#include "tools/prove/frame_digest/frame_digest.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

#include "drawing/spring_view.h"
#include "drawing/time_plots.h"
#include "main_window/run_rules.h"
#include "pixel_format.h"
#include "platform/bitmap.h"

namespace {

constexpr int kAmps = kAmpRange.max - kAmpRange.min + 1;

struct Run {
  int masa_position;
  int kspr_position;
  int amp_position;
};

// A 64-bit hash fed one 64-bit word at a time (two pixels, two plot points): xor,
// multiply, then fold the high half down so that every bit reaches every later one. Cheap enough
// to hash every frame of every run, and the same on every platform.
class Digest {
 public:
  void add(std::uint64_t word) {
    hash_ = (hash_ ^ word) * 0x9E3779B97F4A7C15u;
    hash_ ^= hash_ >> 32;
  }
  // Each pixel as its colour, whatever byte order the toolkit keeps it in.
  void add(const TBitmap& b) {
    const std::uint32_t* p = b.Pixels();
    const std::size_t n = static_cast<std::size_t>(b.Width()) * b.Height();
    for (std::size_t i = 0; i + 1 < n; i += 2) add(pair(native::rgb_of(p[i]), native::rgb_of(p[i + 1])));
    if (n % 2 != 0) add(std::uint64_t{native::rgb_of(p[n - 1])});
  }
  void add(const PlotState& s) {
    add(pair(s.x_pop, s.x_akt));
    add(pair(s.wych_pop, s.wych_akt));
    add(pair(s.pred_pop, s.pred_akt));
    add(pair(s.ep_pop, s.ep_akt));
    add(pair(s.ek_pop, s.ek_akt));
    add(pair(s.ec, 0));
  }
  std::uint64_t value() const { return hash_; }

 private:
  static std::uint64_t pair(std::uint32_t low, std::uint32_t high) { return low | static_cast<std::uint64_t>(high) << 32; }
  static std::uint64_t pair(std::int32_t low, std::int32_t high) {
    return pair(static_cast<std::uint32_t>(low), static_cast<std::uint32_t>(high));
  }

  std::uint64_t hash_ = 0xCBF29CE484222325u;
};

// A run as Start and the timer draw it: the empty plots once, the frame at czas = 0, then one
// frame per tick, the time moving on after each, until the run is over. The program
// refuses to start at amplitude 0; the sliders draw those frames all the same, so they are
// covered too.
void print_run(const Run& r) {
  const double masa = masa_of(r.masa_position);
  const double kspr = kspr_of(r.kspr_position);
  const double amp = amp_of(r.amp_position);

  TBitmap plots(kPlotsWidth, kPlotsHeight);
  {
    TBitmap background(kPlotsWidth, kPlotsHeight);
    draw_plot_background(background.Canvas());
    plots.Canvas().Draw(0, 0, background);
  }
  PlotState plot;
  // The motion's doubles are left out: they come from long double (a 64-bit mantissa on x86, 113
  // bits in WebAssembly) and differ in their last bits in about one frame in 120, where the cosine
  // is near zero, far below what reaches a pixel. The plot points they become are compared.
  Digest frames, points;
  int count = 0;
  const auto draw = [&](double czas) {
    TBitmap frame(kSpringViewWidth, kSpringViewHeight);
    const SpringFrame m = draw_spring_view(frame.Canvas(), {r.masa_position, masa, kspr, amp, czas});
    draw_plot_step(plots.Canvas(), plot, czas, amp, m.wychylenie, m.omega0);
    frames.add(frame);
    points.add(plot);
    ++count;
  };

  double czas = 0;
  draw(czas);  // Start
  do {
    draw(czas);  // a tick
    czas = after_tick(czas);
  } while (!run_over(czas));

  Digest traces;
  traces.add(plots);
  std::printf("masa=%d kspr=%d amp=%d frames=%d spring=%016" PRIx64 " plots=%016" PRIx64 " points=%016" PRIx64 "\n",
              r.masa_position, r.kspr_position, r.amp_position, count, frames.value(), traces.value(), points.value());
}

std::vector<Run> all_runs() {
  std::vector<Run> runs;
  for (int m = kMasaRange.min; m <= kMasaRange.max; ++m)
    for (int k = kKsprRange.min; k <= kKsprRange.max; ++k)
      for (int a = kAmpRange.min; a <= kAmpRange.max; ++a) runs.push_back({m, k, a});
  return runs;
}

// Each mass with each spring constant once; the amplitude steps by 68 (mod 101) from one pair to
// the next, which passes through every amplitude, 0, 1 and 100 among them.
std::vector<Run> sample_runs() {
  std::vector<Run> runs;
  int pair = 0;
  for (int m = kMasaRange.min; m <= kMasaRange.max; ++m)
    for (int k = kKsprRange.min; k <= kKsprRange.max; ++k, ++pair)
      runs.push_back({m, k, kAmpRange.min + (pair * 68) % kAmps});
  return runs;
}

}  // namespace

int frame_digest_main(int argc, char** argv) {
  const std::string_view mode = argc == 2 ? argv[1] : "";
  if (mode != "--all" && mode != "--sample") {
    std::fprintf(stderr, "usage: frame_digest --all|--sample\n");
    return 2;
  }
  for (const Run& r : mode == "--all" ? all_runs() : sample_runs()) print_run(r);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
