// What an image control does on every toolkit: its bitmap, made on first use, tells the control
// what each drawing changed.
#include "platform/image_control.h"

TImage::~TImage() = default;

TBitmap& TImage::picture() {
  if (!bitmap_) {
    bitmap_ = std::make_unique<TBitmap>(width_, height_);
    bitmap_->set_change_listener([this](const TRect& r) { changed(r.left, r.top, r.right, r.bottom); });
  }
  return *bitmap_;
}
