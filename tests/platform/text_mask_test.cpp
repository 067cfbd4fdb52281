// The desktop's canvas text: what the baked table lacks, such as the plots' labels in a face a
// desktop theme names, is rendered by Qt rather than left out.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/glyphs.h"
#include "platform/qt/glyph_renderer.h"

TEST(DesktopTextMasks, TextsTheTableLacksAreRendered) {
  const struct {
    const char* face;
    int height;
    const char* text;
  } cases[] = {
      {"DejaVu Serif", -11, "t [sec]"},  // another face
      {"Arial", -13, "y0"},              // another height
      {"Arial", -12, "y0 y0"},           // another text
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.face);
    TFont font;
    font.Name = c.face;
    font.Height = c.height;
    const TextMask& mask = text_mask(font, c.text);
    const TextMask rendered = render_text_mask(font, c.text);
    EXPECT_GT(mask.width, 0);
    EXPECT_GT(mask.height, 0);
    EXPECT_EQ(mask.width, rendered.width);
    EXPECT_EQ(mask.height, rendered.height);
    EXPECT_EQ(mask.ink, rendered.ink);
    EXPECT_TRUE(std::find(mask.ink.begin(), mask.ink.end(), 1) != mask.ink.end()) << "no ink";
  }
}
