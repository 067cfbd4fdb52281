#include "platform/web/css.h"

#include <cstdint>
#include <cstdlib>

std::string css_font_family(std::string_view face) {
  // The page ships these three faces under the names the program asks for (fonts/), and for
  // every other face the one the desktop falls back to: its user-interface face.
  if (face == "Arial") return "\"Arial\", sans-serif";
  if (face == "Times New Roman") return "\"Times New Roman\", serif";
  if (face == "Courier New") return "\"Courier New\", monospace";
  return "\"Sprezolin UI\", sans-serif";
}

std::string css_colour(TColor colour) {
  const std::uint32_t rgb = ColorToRGB(colour);
  std::string text = "#";
  for (int shift = 20; shift >= 0; shift -= 4) text += "0123456789abcdef"[(rgb >> shift) & 0xFU];
  return text;
}

// A twip is a twentieth of a point: at most two decimals, without trailing zeros.
std::string css_points(int twips) {
  const int hundredths = std::abs(twips) * 5;
  std::string text = twips < 0 ? "-" : "";
  text += std::to_string(hundredths / 100);
  if (const int fraction = hundredths % 100; fraction != 0) {
    text += '.';
    text += static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
  }
  return text + "pt";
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
