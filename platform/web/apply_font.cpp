#include "platform/web/css.h"
#include "platform/web/page.h"

void apply_font(int handle, const TFontSpec& font) {
  if (!font.face) return;
  page::set_style(handle, "font-family", css_font_family(font.face));
  page::set_style(handle, "font-size", std::to_string(font.pixels) + "px");
  page::set_style(handle, "font-weight", (font.style & fsBold) != 0 ? "bold" : "normal");
  page::set_style(handle, "font-style", (font.style & fsItalic) != 0 ? "italic" : "normal");
  std::string decoration;
  if ((font.style & fsUnderline) != 0) decoration += "underline ";
  if ((font.style & fsStrikeOut) != 0) decoration += "line-through";
  page::set_style(handle, "text-decoration", decoration.empty() ? "none" : decoration);
}
