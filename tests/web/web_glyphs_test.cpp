// The web edition's text: masks found in the baked table by face, height and text together, an
// empty mask for anything else, and every text the drawing code writes among those found.
#include <gtest/gtest.h>

#include <algorithm>

#include "drawing/spring_view.h"
#include "drawing/time_plots.h"
#include "platform/glyphs.h"
#include "platform/web/glyph_table.h"
#include "tests/drawing/recording_canvas.h"

namespace {

TFont font(const char* face, int height) {
  TFont f;
  f.Name = face;
  f.Height = height;
  return f;
}

TEST(WebGlyphs, EveryBakedMaskIsFoundWithItsInk) {
  ASSERT_FALSE(baked_masks().empty());
  for (const BakedMask& b : baked_masks()) {
    SCOPED_TRACE(b.text);
    const TextMask& m = text_mask(font(b.face, b.font_height), b.text);
    ASSERT_EQ(m.width, b.width);
    ASSERT_EQ(m.height, b.height);
    ASSERT_EQ(m.ink.size(), static_cast<std::size_t>(b.width) * b.height);
    for (std::size_t i = 0; i < m.ink.size(); ++i) EXPECT_EQ(m.ink[i], b.inked(i) ? 1 : 0) << "pixel " << i;
  }
}

TEST(WebGlyphs, WhatTheTableLacksGivesAnEmptyMask) {
  const BakedMask& b = baked_masks().front();
  const std::string text = b.text;
  const struct {
    const char* name;
    TFont font;
    std::string text;
  } cases[] = {
      {"another height", font(b.face, b.font_height - 1), text},
      {"another face", font("No Such Face", b.font_height), text},
      {"a longer text", font(b.face, b.font_height), text + "x"},
      {"a shorter text", font(b.face, b.font_height), text.substr(0, text.size() - 1)},
  };
  for (const auto& c : cases) {
    const TextMask& m = text_mask(c.font, c.text);
    EXPECT_EQ(m.width, 0) << c.name;
    EXPECT_EQ(m.height, 0) << c.name;
    EXPECT_TRUE(m.ink.empty()) << c.name;
  }
}

// In the font a fresh canvas has on the web, with no desktop to read a face from.
TEST(WebGlyphs, EveryTextTheDrawingCodeWritesIsBaked) {
  RecordingCanvas spring, plots;
  draw_spring_view(spring, {25, 0.025, 0.10, 1.0, 0.0});
  draw_plot_background(plots);
  PlotState state;
  draw_plot_step(plots, state, 0.0, 1.0, 1.0, 2.0);
  draw_plot_step(plots, state, 1.0 / 18, 1.0, 0.9, 2.0);
  auto texts = spring.of_kind(CanvasOp::Text);
  const auto plot_texts = plots.of_kind(CanvasOp::Text);
  texts.insert(texts.end(), plot_texts.begin(), plot_texts.end());
  ASSERT_EQ(texts.size(), 15u);  // "y0"; "0" twice, "0" to "9", "10", "t [sec]"
  for (const CanvasOp& t : texts) {
    const TextMask& m = text_mask(t.font, t.text);
    EXPECT_GT(m.width, 0) << t.text << " in " << t.font.Name << " " << t.font.Height;
    EXPECT_GT(m.height, 0) << t.text;
    EXPECT_NE(std::count(m.ink.begin(), m.ink.end(), 1), 0) << t.text;
  }
}

}  // namespace
