#pragma once
// The masks of the baked table (glyph_table.cpp), unpacked to a byte a pixel once, found by face,
// height and text together.
#include <string_view>

#include "platform/glyphs.h"

// The table's mask of `utf8` in `font`, or nullptr when the table lacks that face, height or text.
const TextMask* baked_text_mask(const TFont& font, std::string_view utf8);
