#include "platform/image_control.h"

#include "platform/web/page.h"

TImage::TImage(native::Widget* parent, int left, int top, int width, int height)
    : native::Image(parent), width_(width), height_(height) {
  set_geometry(left, top, width, height);
}

void TImage::Invalidate() { changed(0, 0, width_, height_); }

// A picture becomes an image to screen readers once it has a name; one without stays out of
// their way, as an unnamed image would only be announced as such.
void TImage::SetAccessibleName(std::string_view name) {
  page::set_attribute(handle(), "role", name.empty() ? "presentation" : "img");
  page::set_attribute(handle(), "aria-hidden", name.empty() ? "true" : "");
  page::set_attribute(handle(), "aria-label", name);
}

void TImage::SetAccessibleDescription(std::string_view description) { page::set_description(handle(), description); }
