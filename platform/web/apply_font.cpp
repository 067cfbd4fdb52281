/*
 * Builds a font's CSS declarations and puts them on an element, whose style stays untouched when
 * the font has no face.
 */
#include "platform/web/css.h"
#include "platform/web/page.h"

std::string css_font(const TFontSpec& font) {
  if (!font.face) return {};
  std::string decoration;
  if ((font.style & fsUnderline) != 0) decoration += "underline ";
  if ((font.style & fsStrikeOut) != 0) decoration += "line-through";
  // Underline and strike-out share one property, so both give "underline line-through". The final
  // semicolon lets TLabel append its colour.
  return "font-family: " + css_font_family(font.face) + "; font-size: " + std::to_string(font.pixels) +
         "px; font-weight: " + ((font.style & fsBold) != 0 ? "bold" : "normal") +
         "; font-style: " + ((font.style & fsItalic) != 0 ? "italic" : "normal") +
         "; text-decoration: " + (decoration.empty() ? "none" : decoration) + ";";
}

void apply_font(int handle, const TFontSpec& font) {
  if (font.face) page::set_style(handle, css_font(font));
}
