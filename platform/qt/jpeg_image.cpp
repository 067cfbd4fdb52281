#include "platform/jpeg_image.h"

#include "platform/jpeg_decode.h"

#include <algorithm>

#include "platform/image_control.h"

void load_jpeg(TImage& image, std::span<const std::uint8_t> data) {
  const std::optional<RgbPicture> picture = decode_jpeg(data);
  if (!picture) return;
  TBitmap& bitmap = image.picture();
  const int width = std::min(picture->width, bitmap.Width());
  const int height = std::min(picture->height, bitmap.Height());
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* from = picture->pixels.data() + static_cast<std::size_t>(y) * picture->width;
    std::copy(from, from + width, bitmap.Pixels() + static_cast<std::size_t>(y) * bitmap.Width());
  }
  image.Invalidate();
}
