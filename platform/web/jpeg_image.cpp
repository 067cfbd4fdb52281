#include "platform/jpeg_image.h"

#include <algorithm>

#include "platform/image_control.h"
#include "platform/web/hooks.h"
#include "platform/web/page.h"

// The browser decodes the picture; it arrives a little later, in show_picture. A picture the
// browser cannot decode never arrives, and the control stays as it was.
// cppcheck-suppress constParameter ; the desktop's version draws on the control
void load_jpeg(TImage& image, std::span<const std::uint8_t> data) { page::decode_jpeg(image.handle(), data); }

void show_picture(TImage& image, std::span<const std::uint8_t> rgba, int width, int height) {
  TBitmap& bitmap = image.picture();
  const int shown_width = std::min(width, bitmap.Width());
  const int shown_height = std::min(height, bitmap.Height());
  for (int y = 0; y < shown_height; ++y) {
    const std::uint8_t* from = rgba.data() + static_cast<std::size_t>(y) * width * 4;
    std::uint32_t* to = bitmap.Pixels() + static_cast<std::size_t>(y) * bitmap.Width();
    for (int x = 0; x < shown_width; ++x, from += 4)
      to[x] = 0xFF000000u | (std::uint32_t{from[0]} << 16) | (std::uint32_t{from[1]} << 8) | from[2];
  }
  image.Invalidate();
}
