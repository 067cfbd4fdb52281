/*
 * Decodes JPEG data and shows the picture; data that fails to decode leaves the image as it was.
 */
#include "platform/jpeg_image.h"

#include "platform/image_control.h"
#include "platform/jpeg_decode.h"

void load_jpeg(TImage& image, std::span<const std::uint8_t> data) {
  if (const std::optional<RgbPicture> picture = decode_jpeg(data)) image.ShowPicture(*picture);
}
