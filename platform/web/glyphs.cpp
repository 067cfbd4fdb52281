// Text masks for the web and Windows editions, looked up in the table baked on the desktop. A
// text or font the table lacks gets an empty mask (width and height 0): TextOut then draws
// nothing and leaves the pen where it was. The table holds every text the drawing code writes, in
// the font it writes it with, so the program itself never meets that case.
//
// The plots' labels are in the face a fresh canvas has. On the desktop that is Qt's general system
// font family; on Debian 12 with no desktop theme plugin it is "Sans Serif" (fontconfig gives
// DejaVu Sans), the name canvas.cpp starts with, which the web edition keeps since it has no
// desktop to ask. A desktop whose theme names another face draws other labels.
#include "platform/glyphs.h"
#include "platform/web/baked_masks.h"

const TextMask& text_mask(const TFont& font, std::string_view utf8) {
  static const TextMask empty{};
  const TextMask* baked = baked_text_mask(font, utf8);
  return baked ? *baked : empty;
}
