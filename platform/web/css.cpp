#include "platform/web/css.h"

#include <cstdio>

#include "platform/web/page.h"

std::string css_font_family(std::string_view face) {
  // The families the desktop maps to a serif or monospaced face; every other one falls back to
  // its sans-serif face there, as it does here.
  const char* generic = face == "Times New Roman" ? "serif" : face == "Courier New" ? "monospace" : "sans-serif";
  std::string family = "\"";
  // Quotes and markup would end the name, and the style attribute around it.
  for (const char c : face)
    if (c != '"' && c != '\'' && c != '\\' && c != '<' && c != '>') family += c;
  family += "\", ";
  family += generic;
  return family;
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
