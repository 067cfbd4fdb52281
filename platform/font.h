#pragma once
// Fonts of window controls: a face, the character height in pixels and effects.

// A set of font styles, passed as the sum of its members.
using TFontStyles = unsigned;
inline constexpr TFontStyles fsBold = 1;
inline constexpr TFontStyles fsItalic = 2;
inline constexpr TFontStyles fsUnderline = 4;
inline constexpr TFontStyles fsStrikeOut = 8;

struct TFontSpec {
  const char* face = nullptr;  // none: the window's font
  int pixels = 0;
  TFontStyles style = 0;
};
