/*
 * Shows a fixed list of lines as one text in a memo element, with its font and background set in a
 * single style call.
 */
#include "platform/memo.h"

#include <string>

#include "platform/web/css.h"
#include "platform/web/page.h"

TMemo::TMemo(native::Widget* parent, int left, int top, int width, int height,
             std::initializer_list<const char*> lines, const TFontSpec& font, TColor background)
    : native::Memo(parent) {
  set_geometry(left, top, width, height);
  std::string text;
  for (const char* line : lines) {
    // The newline goes in only once there is text, so "a", "b" becomes "a\nb".
    if (!text.empty()) text += '\n';
    text += line;
  }
  page::set_text(handle(), text);
  page::set_style(handle(), css_font(font) + "background-color: " + css_colour(background) + ";");
}

void TMemo::SetAccessibleName(std::string_view name) { page::set_attribute(handle(), "aria-label", name); }
