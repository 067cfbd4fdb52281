#include "platform/jpeg_image.h"

#include "platform/image_control.h"
#include "platform/rgb_picture.h"
#include "platform/web/page.h"

// The browser decodes the picture; it arrives a little later, in picture_decoded. A picture the
// browser cannot decode never arrives, and the control stays as it was.
// cppcheck-suppress constParameter ; the desktop's version draws on the control
void load_jpeg(TImage& image, std::span<const std::uint8_t> data) { page::decode_jpeg(image.handle(), data); }

// Every image control of the page is a TImage: the decoded pixels are shown as load_jpeg would.
void native::Image::picture_decoded(std::span<const std::uint8_t> rgba, int width, int height) {
  RgbPicture picture{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
    const std::uint8_t* p = rgba.data() + i * 4;
    picture.pixels[i] = 0xFF000000u | (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
  }
  static_cast<TImage&>(*this).ShowPicture(picture);
}
