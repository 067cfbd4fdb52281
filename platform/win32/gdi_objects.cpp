#include "gdi_objects.h"

#include <map>
#include <string>
#include <tuple>

HFONT gdi_font(const TFontSpec& font, int dpi) {
  static std::map<std::tuple<std::string, int, TFontStyles, int>, HFONT> fonts;
  const std::string face = font.face ? font.face : "";
  const auto key = std::make_tuple(face, font.pixels, font.style, dpi);
  if (const auto it = fonts.find(key); it != fonts.end()) return it->second;
  // A negative height is the character height, as the layouts give it.
  const HFONT made = CreateFontW(-MulDiv(font.pixels, dpi, 96), 0, 0, 0, (font.style & fsBold) != 0 ? FW_BOLD : FW_NORMAL,
                                 (font.style & fsItalic) != 0, (font.style & fsUnderline) != 0,
                                 (font.style & fsStrikeOut) != 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, to_wide(face).c_str());
  fonts.emplace(key, made);
  return made;
}

// On a memory device context of its own, kept: the screen's would be asked of the system each time.
int text_width(HFONT font, std::wstring_view text) {
  static const HDC dc = CreateCompatibleDC(nullptr);
  SelectObject(dc, font);
  SIZE size{};
  GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
  return size.cx;
}

HBRUSH solid_brush(std::uint32_t rgb) {
  static std::map<std::uint32_t, HBRUSH> brushes;
  if (const auto it = brushes.find(rgb); it != brushes.end()) return it->second;
  return brushes.emplace(rgb, CreateSolidBrush(colorref(rgb))).first->second;
}
