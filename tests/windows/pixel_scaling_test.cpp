// Pictures scaled to a dpi above 96: each device pixel shows one picture pixel, the same one
// whichever part is repainted, and every picture pixel shows.
#include "platform/win32/pixel_scaling.h"

#include <gtest/gtest.h>

namespace {

TEST(PixelScaling, EachDevicePixelShowsThePicturePixelUnderItsCentre) {
  struct Case {
    int dpi;
    std::initializer_list<int> sources;  // of device pixels 0, 1, 2, ...
  };
  for (const Case& c : {Case{96, {0, 1, 2, 3, 4}}, Case{120, {0, 1, 2, 2, 3, 4, 5, 6, 6, 7}},
                        Case{144, {0, 1, 1, 2, 3, 3, 4}}, Case{192, {0, 0, 1, 1, 2, 2}}}) {
    int device = 0;
    for (const int source : c.sources) EXPECT_EQ(source_pixel(device++, c.dpi), source) << c.dpi << " dpi";
  }
}

TEST(PixelScaling, AnAreaStartsAtTheFirstDevicePixelOfItsFirstPicturePixel) {
  for (const int dpi : {96, 120, 144, 168, 192, 240, 288}) {
    for (int source = 0; source <= 400; ++source) {
      const int edge = device_edge(source, dpi);
      EXPECT_GE(source_pixel(edge, dpi), source) << dpi << " dpi, pixel " << source;
      if (edge > 0) {
        EXPECT_LT(source_pixel(edge - 1, dpi), source) << dpi << " dpi, pixel " << source;
      }
      // No picture pixel is left out at a dpi of 96 or more.
      EXPECT_EQ(source_pixel(edge, dpi), source) << dpi << " dpi, pixel " << source;
    }
  }
}

}  // namespace
