#pragma once
// Text as a mask of ink pixels, rendered once per font and text and kept for reuse.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/canvas.h"

struct TextMask {
  int width = 0;   // the text's advance width
  int height = 0;  // the font's cell height
  std::vector<std::uint8_t> ink;  // width * height, 1 where the glyphs are
};

const TextMask& text_mask(const TFont& font, std::string_view utf8);
