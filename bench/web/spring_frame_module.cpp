// The spring frame of BM_spring_view_frame (bench/frame_bench.cpp) as a WebAssembly module for the
// browser benchmark: the same state, a fresh bitmap each time, copied into the one shown.
#include <emscripten/emscripten.h>

#include <cstdint>

#include "drawing/spring_view.h"
#include "platform/bitmap.h"

// Returns the shown bitmap's 160 x 300 pixels (0xFFRRGGBB, row after row) for this tick.
extern "C" EMSCRIPTEN_KEEPALIVE const std::uint32_t* bench_spring_frame(int tick) {
  static TBitmap shown(kSpringViewWidth, kSpringViewHeight);
  TBitmap frame(kSpringViewWidth, kSpringViewHeight);
  draw_spring_view(frame.Canvas(), {17, 0.017, 0.23, 0.6, (tick % 180) / 18.0});
  shown.Canvas().Draw(0, 0, frame);
  return shown.Pixels();
}
