// The page's CSS values of our fonts and colours, against what the C library writes for them.
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/web/css.h"

namespace {

TEST(WebCss, TwipsAreWrittenAsPrintfWritesTheirPoints) {
  for (int twips = -400; twips <= 400; ++twips) {
    char expected[24];
    std::snprintf(expected, sizeof expected, "%gpt", twips / 20.0);
    EXPECT_EQ(css_points(twips), expected) << twips << " twips";
  }
}

TEST(WebCss, ColoursAreSixHexDigitsWithSystemColoursResolved) {
  set_system_color(SystemColor::BtnFace, 0xEFEFEF);
  const struct {
    TColor colour;
    const char* css;
  } cases[] = {{clBlack, "#000000"}, {clRed, "#ff0000"}, {clGreen, "#008000"}, {clMaroon, "#800000"},
               {TColor{0x0A0B0C}, "#0a0b0c"}, {clBtnFace, "#efefef"}};
  for (const auto& c : cases) EXPECT_EQ(css_colour(c.colour), c.css);
}

TEST(WebCss, HtmlTextWritesEntitiesForMarkup) {
  EXPECT_EQ(html_text("a < b & c > d \"ż\""), "a &lt; b &amp; c &gt; d \"ż\"");
}

}  // namespace
