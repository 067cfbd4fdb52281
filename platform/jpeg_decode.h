#pragma once
// JPEG pictures decoded from memory with libjpeg. Includes no Qt header, so that the fuzzer can
// build it alone.
#include <cstdint>
#include <optional>
#include <span>

#include "platform/rgb_picture.h"

// Nothing for data that is damaged anywhere, even where libjpeg would only warn and go on.
std::optional<RgbPicture> decode_jpeg(std::span<const std::uint8_t> data);
