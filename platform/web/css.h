#pragma once
// Our fonts and colours in the page's terms.
#include <string>
#include <string_view>

#include "platform/colors.h"
#include "platform/font.h"

// The CSS family list for a face: the page's face for it, with a generic family behind.
std::string css_font_family(std::string_view face);
// "#rrggbb", system colours resolved.
std::string css_colour(TColor colour);
// Twips as CSS points, exactly: a twip is a twentieth of a point.
std::string css_points(int twips);
// Face, size and effects of a font as CSS declarations; none for a font without a face
// (apply_font.cpp).
std::string css_font(const TFontSpec& font);
// Sets them on the element.
void apply_font(int handle, const TFontSpec& font);
// Text as HTML text, with <, > and & written as entities.
std::string html_text(std::string_view text);
