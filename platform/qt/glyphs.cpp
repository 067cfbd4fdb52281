// Text masks on the desktop: the baked table first, so that the canvas text is the web and
// Windows editions' to the pixel and drawing it pages in none of Qt's text machinery (fonts, their
// shaping tables, the unantialiased rasteriser). What the table lacks, such as the labels of the
// plots in the face a desktop theme names, is rendered by Qt and kept.
#include <map>
#include <string>

#include "platform/glyph_key.h"
#include "platform/glyphs.h"
#include "platform/qt/glyph_renderer.h"
#include "platform/web/baked_masks.h"

const TextMask& text_mask(const TFont& font, std::string_view utf8) {
  if (const TextMask* baked = baked_text_mask(font, utf8)) return *baked;
  // The program writes a handful of fixed texts; the bound only guards against misuse.
  static std::map<std::string, TextMask, std::less<>> rendered;
  std::string key = glyph_key(font.Name, font.Height, utf8);
  if (auto it = rendered.find(key); it != rendered.end()) return it->second;
  if (rendered.size() >= 1024) rendered.clear();
  return rendered.emplace(std::move(key), render_text_mask(font, utf8)).first->second;
}
