/*
 * Shows a bitmap in a child window and repaints only what changed. Drawing code reports areas in
 * bitmap pixels through changed, which gathers them in area_ and queues the image; show_changes
 * empties the queue and invalidates the matching device areas. WM_PAINT then copies the damaged
 * part, scaled from 96 dpi to the window's.
 */
#include "platform/image_control.h"

#include <algorithm>
#include <vector>

#include "accessibility.h"
#include "gdi_objects.h"
#include "pixel_scaling.h"
#include "window_classes.h"

namespace native {

namespace {

// Copies the device area `box` of the picture, scaled to `dpi`, as one 32-bit top-down DIB.
void paint(HDC dc, const TBitmap& bitmap, const RECT& box, int dpi) {
  const int width = box.right - box.left;
  const int height = box.bottom - box.top;
  // A damaged area wholly outside the picture comes out of IntersectRect empty and ends here.
  if (width <= 0 || height <= 0) return;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  if (dpi == 96) {
    // The rows of the box straight from the bitmap, as a DIB as wide as the bitmap.
    info.bmiHeader.biWidth = bitmap.Width();
    // Negative for rows running top-down. The pointer already skips to the box's first row, so the
    // source y is 0 while the source x stays box.left: for a box from (10, 20) to (50, 60), it
    // skips 20 rows, the height is -40 and the source starts at (10, 0).
    info.bmiHeader.biHeight = -height;
    SetDIBitsToDevice(dc, box.left, box.top, static_cast<DWORD>(width), static_cast<DWORD>(height), box.left, 0, 0,
                      static_cast<UINT>(height), bitmap.Pixels() + static_cast<std::size_t>(box.top) * bitmap.Width(),
                      &info, DIB_RGB_COLORS);
    return;
  }
  // Only the box is scaled, not the whole picture. Source pixels are looked up from positions in
  // the control, not in the box, so a partial repaint picks the same ones as a full repaint and
  // leaves no seams.
  std::vector<std::uint32_t> rows(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* from = bitmap.Pixels() + static_cast<std::size_t>(source_pixel(box.top + y, dpi)) * bitmap.Width();
    for (int x = 0; x < width; ++x) rows[static_cast<std::size_t>(y) * width + x] = from[source_pixel(box.left + x, dpi)];
  }
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  SetDIBitsToDevice(dc, box.left, box.top, static_cast<DWORD>(width), static_cast<DWORD>(height), 0, 0, 0,
                    static_cast<UINT>(height), rows.data(), &info, DIB_RGB_COLORS);
}

}  // namespace


std::optional<std::intptr_t> Image::handle(const Message& m) {
  switch (m.id) {
    case WM_ERASEBKGND:
      return 1;  // the paint covers it all
    case WM_PAINT: {
      PAINTSTRUCT ps;
      const HDC dc = BeginPaint(window(), &ps);
      const TBitmap* bitmap = shown();
      RECT box = ps.rcPaint;
      if (bitmap) {
        // Only where the picture is; the control may reach beyond it.
        RECT inside{0, 0, device_edge(bitmap->Width(), dpi()), device_edge(bitmap->Height(), dpi())};
        // Also keeps paint from reading past the bitmap's last row and column.
        IntersectRect(&box, &box, &inside);
        paint(dc, *bitmap, box, dpi());
      } else {
        FillRect(dc, &box, solid_brush(ColorToRGB(clBtnFace)));
      }
      EndPaint(window(), &ps);
      return 0;
    }
    default:
      return std::nullopt;
  }
}

namespace {
std::vector<Image*>& changed_images() {
  static std::vector<Image*> images;
  return images;
}
}  // namespace

// A queued image may be destroyed before the next show_changes, which would otherwise call it
// through a dangling pointer.
Image::~Image() { std::erase(changed_images(), this); }

void Image::changed(int left, int top, int right, int bottom) {
  if (area_.add(left, top, right, bottom)) changed_images().push_back(this);
}

void Image::show_change() {
  // Cleared so that the next change starts a new area.
  area_.pending = false;
  const RECT box{device_edge(area_.left, dpi()), device_edge(area_.top, dpi()), device_edge(area_.right, dpi()),
                 device_edge(area_.bottom, dpi())};
  InvalidateRect(window(), &box, FALSE);
}

void Image::show_changes() {
  std::vector<Image*> images;
  // Takes the whole queue before the loop, leaving it empty for changes that come later.
  images.swap(changed_images());
  for (Image* image : images) image->show_change();
}

void Image::rescale() {
  Widget::rescale();
  // At another dpi every device pixel may come from a different source pixel, so the whole control
  // is painted again.
  InvalidateRect(window(), nullptr, FALSE);
}

}  // namespace native

TImage::TImage(native::Widget* parent, int left, int top, int width, int height)
    : native::Image(parent), width_(width), height_(height) {
  set_geometry(left, top, width, height);
  create(kImageClass, 0, 0);
}

void TImage::Invalidate() { InvalidateRect(window(), nullptr, FALSE); }

void TImage::SetAccessibleName(std::string_view name) {
  // The window text holds the name even while no screen reader runs, when the annotations are only
  // recorded.
  SetWindowTextW(window(), to_wide(name).c_str());
  set_accessible_graphic(window());
  set_accessible_name(window(), name);
}

void TImage::SetAccessibleDescription(std::string_view description) {
  set_accessible_description(window(), description);
}
