#pragma once
// An off-screen bitmap: 32-bit opaque pixels in the byte order the toolkit shows them in
// (pixel_format.h: QImage::Format_RGB32's 0xFFRRGGBB on the desktop, a canvas's R, G, B, A bytes
// in the browser) with a canvas of its own that rasterises every shape itself.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/canvas.h"

struct TRect {
  int left = 0;
  int top = 0;
  int right = 0;  // excluded
  int bottom = 0;  // excluded
  bool empty() const { return right <= left || bottom <= top; }
  friend bool operator==(const TRect&, const TRect&) = default;
};

class TBitmap {
 public:
  // A fresh bitmap is white all over. Throws std::bad_alloc when its pixels cannot be had.
  TBitmap(int width, int height);
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;
  ~TBitmap();

  int Width() const { return width_; }
  int Height() const { return height_; }
  TCanvas& Canvas();

  const std::uint32_t* Pixels() const { return materialised(); }
  std::uint32_t* Pixels() { return materialised(); }
  std::uint32_t Pixel(int x, int y) const { return materialised()[static_cast<std::size_t>(y) * width_ + x]; }

  // Called with the area each drawing operation may have changed, already clipped.
  void set_change_listener(std::function<void(const TRect&)> listener);

  // Makes the next `count` bitmaps fail to allocate, as when memory or drawing resources run out.
  static void fail_next_allocations(int count);

 private:
  class PixelCanvas;
  // A fresh bitmap is white, but the white is only written when something needs it: a frame that
  // begins by covering the whole bitmap never pays for it.
  std::uint32_t* materialised() const;

  int width_;
  int height_;
  std::unique_ptr<std::uint32_t[]> pixels_;
  mutable bool blank_ = true;
  std::unique_ptr<PixelCanvas> canvas_;
};
