// Text masks for the web edition, looked up in the table baked on the desktop. A text or font the
// table lacks gets an empty mask (width and height 0): TextOut then draws nothing and leaves the
// pen where it was. The table holds every text the drawing code writes, in the font it writes it
// with, so the program itself never meets that case.
//
// The plots' labels are in the face a fresh canvas has. On the desktop that is Qt's general system
// font family; on Debian 12 with no desktop theme plugin it is "Sans Serif" (fontconfig gives
// DejaVu Sans), the name canvas.cpp starts with, which the web edition keeps since it has no
// desktop to ask. A desktop whose theme names another face draws other labels.
#include <map>
#include <string>

#include "platform/glyph_key.h"
#include "platform/glyphs.h"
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
      t.emplace(glyph_key(b.face, b.font_height, b.text), std::move(m));
    }
    return t;
  }();
  return table;
}

}  // namespace

const TextMask& text_mask(const TFont& font, std::string_view utf8) {
  static const TextMask empty;
  const auto& table = masks();
  const auto it = table.find(glyph_key(font.Name, font.Height, utf8));
  return it == table.end() ? empty : it->second;
}
