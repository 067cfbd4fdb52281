#pragma once
// The fonts and brushes of window controls as GDI objects, one per face, size, effects and dpi or
// per colour, made once and kept for the program's life (it uses a handful).
#include "platform/font.h"
#include "win32_api.h"

HFONT gdi_font(const TFontSpec& font, int dpi);

// The width of the text in that font, in device pixels.
int text_width(HFONT font, std::wstring_view text);

HBRUSH solid_brush(std::uint32_t rgb);
