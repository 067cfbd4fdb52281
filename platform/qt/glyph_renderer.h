#pragma once
// The desktop's text renderer: Qt draws the text unantialiased into a mask of our own. It makes
// the baked table (tools/make/bake_glyphs), and draws what the table lacks.
#include <string_view>

#include "platform/glyphs.h"

TextMask render_text_mask(const TFont& font, std::string_view utf8);
