// libFuzzer target for decode_jpeg: any bytes either decode to a whole picture or to nothing,
// without a crash, a leak or a runaway allocation.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/jpeg_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto picture = decode_jpeg(std::span(data, size));
  if (!picture) return 0;
  // A picture that decodes is complete: every row there, every pixel opaque.
  if (picture->width <= 0 || picture->height <= 0) std::abort();
  if (picture->pixels.size() != static_cast<std::size_t>(picture->width) * static_cast<std::size_t>(picture->height))
    std::abort();
  for (const std::uint32_t p : picture->pixels)
    if (p >> 24 != 0xFF) std::abort();
  return 0;
}
