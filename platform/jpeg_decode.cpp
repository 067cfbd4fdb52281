#include "platform/jpeg_decode.h"

// clang-format off
#include <cstdio>  // jpeglib.h needs FILE and size_t first
#include <jpeglib.h>
// clang-format on

#include <bit>
#include <csetjmp>

namespace {

// libjpeg's own error handler ends the process; ours jumps back into decode_jpeg. Warnings
// (corrupt or missing data, which libjpeg would paper over with grey) jump back too, so that
// a damaged header cannot make us fill a huge picture with made-up rows.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf back;
};

[[noreturn]] void on_error(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->back, 1);
}

void on_message(j_common_ptr info, int level) {
  if (level < 0) on_error(info);
}

// The words of RgbPicture, byte by byte in memory.
constexpr J_COLOR_SPACE kPixelLayout = std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;

// Our pictures are a few hundred pixels on a side. A frame header that asks for more than this
// is damaged, and believing it costs gigabytes and seconds: a progressive picture keeps the
// coefficients of its whole frame in memory and revisits all of them in every scan.
constexpr std::uint64_t kMostPixels = 2048 * 2048;

// Holds no object with a destructor, so that a longjmp out of libjpeg may skip it.
bool decode_into(jpeg_decompress_struct& info, std::span<const std::uint8_t> data, RgbPicture& picture) {
  jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
  jpeg_read_header(&info, TRUE);
  if (std::uint64_t{info.image_width} * info.image_height > kMostPixels) return false;
  info.out_color_space = kPixelLayout;
  jpeg_start_decompress(&info);
  picture.width = static_cast<int>(info.output_width);
  picture.height = static_cast<int>(info.output_height);
  // Grown row by row, so that memory follows the data actually decoded.
  while (info.output_scanline < info.output_height) {
    const std::size_t start = picture.pixels.size();
    picture.pixels.resize(start + picture.width);
    auto* row = reinterpret_cast<JSAMPLE*>(picture.pixels.data() + start);
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  return true;
}

bool decode_guarded(jpeg_decompress_struct& info, ErrorManager& errors, std::span<const std::uint8_t> data,
                    RgbPicture& picture) {
  if (setjmp(errors.back) != 0) return false;
  return decode_into(info, data, picture);
}

}  // namespace

std::optional<RgbPicture> decode_jpeg(std::span<const std::uint8_t> data) {
  jpeg_decompress_struct info{};
  ErrorManager errors{};
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = on_error;
  errors.base.emit_message = on_message;
  jpeg_create_decompress(&info);
  RgbPicture picture;
  const bool ok = decode_guarded(info, errors, data, picture);
  jpeg_destroy_decompress(&info);
  if (!ok) return std::nullopt;
  return picture;
}
