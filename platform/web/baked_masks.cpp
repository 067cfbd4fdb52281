/*
 * Looks up ready-drawn text masks in a map that the first call fills from the baked table. The map
 * is never changed or freed before the program exits, so callers may keep the pointers they get.
 */
#include "platform/web/baked_masks.h"

#include <map>
#include <string>

#include "platform/glyph_key.h"
#include "platform/web/glyph_table.h"

namespace {

const std::map<std::string, TextMask, std::less<>>& masks() {
  static const auto table = [] {
    std::map<std::string, TextMask, std::less<>> t;
    for (const BakedMask& b : baked_masks()) {
      TextMask m{b.width, b.height, {}};
      const auto pixels = static_cast<std::size_t>(b.width) * b.height;
      m.ink.reserve(pixels);
      for (std::size_t i = 0; i < pixels; ++i) m.ink.push_back(b.inked(i) ? 1 : 0);
      // If two entries share a key, emplace keeps the first.
      t.emplace(glyph_key(b.face, b.font_height, b.text), std::move(m));
    }
    return t;
  }();
  return table;
}

}  // namespace

const TextMask* baked_text_mask(const TFont& font, std::string_view utf8) {
  const auto& table = masks();
  const auto it = table.find(glyph_key(font.Name, font.Height, utf8));
  return it == table.end() ? nullptr : &it->second;
}
