#pragma once
// The strip on the left edge of the information windows, as the JPEG file it was made as
// (resources/side_picture.jpg, compiled in).
#include <cstdint>
#include <span>

std::span<const std::uint8_t> side_picture_jpeg();
