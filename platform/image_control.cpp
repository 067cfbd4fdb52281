// What an image control does on every toolkit: its bitmap, made on first use, tells the control
// what each drawing changed.
#include "platform/image_control.h"

#include <algorithm>

#include "pixel_format.h"
#include "platform/rgb_picture.h"

TImage::~TImage() = default;

TBitmap& TImage::picture() {
  if (!bitmap_) {
    bitmap_ = std::make_unique<TBitmap>(width_, height_);
    bitmap_->set_change_listener([this](const TRect& r) { changed(r.left, r.top, r.right, r.bottom); });
  }
  return *bitmap_;
}

void TImage::ShowPicture(const RgbPicture& from) {
  TBitmap& bitmap = picture();
  const int width = std::min(from.width, bitmap.Width());
  const int height = std::min(from.height, bitmap.Height());
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* row = from.pixels.data() + static_cast<std::size_t>(y) * from.width;
    std::transform(row, row + width, bitmap.Pixels() + static_cast<std::size_t>(y) * bitmap.Width(),
                   [](std::uint32_t p) { return native::pixel_of(p & 0xFFFFFFu); });
  }
  Invalidate();
}
