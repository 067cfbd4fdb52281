#pragma once
// An off-screen bitmap: 32-bit pixels (0xFFRRGGBB, the layout of QImage::Format_RGB32) with a
// canvas of its own that rasterises every shape itself.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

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
  // A fresh bitmap is white all over.
  TBitmap(int width, int height);
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;
  ~TBitmap();

  int Width() const { return width_; }
  int Height() const { return height_; }
  TCanvas& Canvas();

  const std::uint32_t* Pixels() const { return pixels_.data(); }
  std::uint32_t* Pixels() { return pixels_.data(); }
  std::uint32_t Pixel(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

  // Called with the area each drawing operation may have changed, already clipped.
  void set_change_listener(std::function<void(const TRect&)> listener);

 private:
  class PixelCanvas;
  int width_;
  int height_;
  std::vector<std::uint32_t> pixels_;
  std::unique_ptr<PixelCanvas> canvas_;
};
