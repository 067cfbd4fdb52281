#include "platform/jpeg_image.h"

#include "platform/image_control.h"
#include "platform/jpeg_decode.h"

// libjpeg-turbo, as on the desktop, so that the picture is the desktop's bytes.
void load_jpeg(TImage& image, std::span<const std::uint8_t> data) {
  if (const std::optional<RgbPicture> picture = decode_jpeg(data)) image.ShowPicture(*picture);
}
