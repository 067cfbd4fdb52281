#pragma once
// An image control: owns a bitmap of its own size, created the first time anything is drawn on
// it, and repaints from that bitmap only the area the last drawing changed.
#include <memory>
#include <string_view>

#include "native_types.h"
#include "platform/bitmap.h"

struct RgbPicture;

class TImage : public native::Image {
 public:
  TImage(native::Widget* parent, int left, int top, int width, int height);
  ~TImage() override;

  TCanvas& Canvas() { return picture().Canvas(); }
  TBitmap& picture();
  bool has_picture() const { return bitmap_ != nullptr; }
  // Shows the whole picture again, after its pixels were written directly.
  void Invalidate();
  // Draws a decoded picture at its own size from the control's top-left corner, clipped to the
  // control.
  void ShowPicture(const RgbPicture& picture);

  // A screen reader takes the control for a graphic with this name and description.
  void SetAccessibleName(std::string_view name);
  void SetAccessibleDescription(std::string_view description);

 protected:
  const TBitmap* shown() const override { return bitmap_.get(); }

 private:
  int width_;
  int height_;
  std::unique_ptr<TBitmap> bitmap_;
};
