/*
 * Gives an image control its place and size and passes repaint requests and UTF-8 accessibility
 * texts on to Qt. setFixedSize also keeps a layout from resizing it.
 */
#include "platform/image_control.h"

#include "platform/qt/accessibility.h"
#include "platform/qt/qt_text.h"

TImage::TImage(native::Widget* parent, int left, int top, int width, int height)
    : native::Image(parent), width_(width), height_(height) {
  install_accessible_controls();
  setGeometry(left, top, width, height);
  setFixedSize(width, height);
}

void TImage::Invalidate() { update(); }

void TImage::SetAccessibleName(std::string_view name) { setAccessibleName(to_qstring(name)); }

void TImage::SetAccessibleDescription(std::string_view description) {
  setAccessibleDescription(to_qstring(description));
}
