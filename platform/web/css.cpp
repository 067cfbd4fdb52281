#include "platform/web/css.h"

#include <cstdio>

#include "platform/web/page.h"

std::string css_font_family(std::string_view face) {
  // The page ships these three faces under the names the program asks for (fonts/), and for
  // every other face the one the desktop falls back to: its user-interface face.
  if (face == "Arial") return "\"Arial\", sans-serif";
  if (face == "Times New Roman") return "\"Times New Roman\", serif";
  if (face == "Courier New") return "\"Courier New\", monospace";
  return "\"Sprezolin UI\", sans-serif";
}

std::string css_colour(TColor colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(ColorToRGB(colour)));
  return text;
}

std::string css_points(int twips) {
  char text[24];
  std::snprintf(text, sizeof text, "%gpt", twips / 20.0);
  return text;
}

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

std::string html_text(std::string_view text) {
  std::string html;
  html.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '<':
        html += "&lt;";
        break;
      case '>':
        html += "&gt;";
        break;
      case '&':
        html += "&amp;";
        break;
      default:
        html += c;
    }
  }
  return html;
}
