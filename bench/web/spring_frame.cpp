// The spring view alone in WebAssembly, for the frame benchmark (frame_bench.mjs).
#include <emscripten/emscripten.h>

#include <cstdint>

#include "drawing/spring_view.h"
#include "platform/bitmap.h"

// Draws the spring view in this state into a fresh bitmap and copies it to the one shown, as the
// main window does, and returns that one's 160 x 300 pixels (R, G, B, A bytes, row after row). The
// pixels stay where they are until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const std::uint32_t* sprezolin_spring_frame(int masa_position, double masa, double kspr,
                                                                             double amp, double czas) {
  static TBitmap shown(kSpringViewWidth, kSpringViewHeight);
  TBitmap frame(kSpringViewWidth, kSpringViewHeight);
  draw_spring_view(frame.Canvas(), {masa_position, masa, kspr, amp, czas});
  shown.Canvas().Draw(0, 0, frame);
  return shown.Pixels();
}
