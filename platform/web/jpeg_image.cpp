#include "platform/jpeg_image.h"

#include "platform/image_control.h"
#include "platform/web/page.h"

// The browser decodes the picture and writes it into the control's bitmap, whose pixels are a
// canvas's R, G, B, A bytes as the browser decodes them (pixel_format.h), clipped to it; it arrives
// a little later, in picture_decoded. A picture the browser cannot decode never arrives, and the
// control stays as it was. The bitmap's pixels stay where they are for the control's life, and
// the page writes nothing once the control's element is gone.
void load_jpeg(TImage& image, std::span<const std::uint8_t> data) {
  TBitmap& bitmap = image.picture();
  page::decode_jpeg(image.handle(), data, bitmap.Pixels(), bitmap.Width(), bitmap.Height());
}

void native::Image::picture_decoded(int width, int height) { changed(0, 0, width, height); }
