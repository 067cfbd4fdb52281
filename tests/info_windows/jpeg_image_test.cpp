// The side picture decoded with libjpeg, damaged copies of it, and the picture in its control.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "info_windows/side_picture.h"
#include "platform/image_control.h"
#include "platform/jpeg_decode.h"
#include "platform/jpeg_image.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Returns an owned copy, so a test can damage the bytes without touching the shared picture data.
Bytes side_picture() {
  const auto data = side_picture_jpeg();
  return {data.begin(), data.end()};
}

// Pixels are packed as 0xAARRGGBB: 0xFFC86432 gives red 200, green 100 and blue 50.
int red(std::uint32_t p) { return static_cast<int>((p >> 16) & 0xFF); }
int green(std::uint32_t p) { return static_cast<int>((p >> 8) & 0xFF); }
int blue(std::uint32_t p) { return static_cast<int>(p & 0xFF); }

// Where a marker's segment starts (its 0xFF byte).
std::size_t marker(const Bytes& jpeg, std::uint8_t code) {
  // Writing the bound as i + 1 < size keeps the second read inside the data and avoids the
  // wrap-around that size() - 1 would have on an empty vector.
  for (std::size_t i = 0; i + 1 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && jpeg[i + 1] == code) return i;
  }
  ADD_FAILURE() << "no marker " << int(code);
  return 0;
}

TEST(SidePicture, IsAWarmStripOfSixtyByThreeHundredThirty) {
  const auto picture = decode_jpeg(side_picture_jpeg());
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 60);
  EXPECT_EQ(picture->height, 330);
  ASSERT_EQ(picture->pixels.size(), 60u * 330u);
  for (const std::uint32_t p : picture->pixels) {
    // ASSERT stops at the first bad pixel; EXPECT could report all 19800 of them.
    ASSERT_EQ(p >> 24, 0xFFu);
    ASSERT_GE(red(p), 120);
    ASSERT_GE(red(p), green(p));
    ASSERT_GE(red(p) - blue(p), 60);
  }
  // Deep red at the top, warming towards orange at the bottom.
  EXPECT_LT(green(picture->pixels[5]), green(picture->pixels[329 * 60 + 5]));
}

TEST(SidePicture, ADamagedCopyDecodesToNothing) {
  const Bytes good = side_picture();
  // In JPEG, 0xC0 starts a baseline frame and 0xDA starts the scan. Both positions are found in
  // the good copy and stay valid in the copies edited in place.
  const std::size_t frame = marker(good, 0xC0);
  const std::size_t scan = marker(good, 0xDA);
  struct Case {
    const char* name;
    Bytes data;
  };
  std::vector<Case> cases = {
      {"empty", {}},
      {"not a JPEG", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'}},
      {"cut inside the tables", Bytes(good.begin(), good.begin() + static_cast<long>(scan) - 20)},
      {"cut in the middle of the scan", Bytes(good.begin(), good.begin() + static_cast<long>(good.size() / 2))},
      {"without its end marker", Bytes(good.begin(), good.end() - 2)},
  };
  Bytes no_start = good;
  // Spoils the second byte of the start marker FF D8, which opens every JPEG stream.
  no_start[1] = 0x00;
  cases.push_back({"start marker damaged", no_start});
  Bytes no_lines = good;
  // The segment holds the marker (2 bytes), its length (2) and the precision (1), so the height's
  // two bytes are at offsets 5 and 6.
  no_lines[frame + 5] = no_lines[frame + 6] = 0;  // the frame's height
  cases.push_back({"frame of zero lines", no_lines});
  Bytes early_end = good;
  // Writes the end marker FF D9 over scan data, so the stream ends in an orderly way but before
  // all rows have arrived.
  early_end[good.size() / 2] = 0xFF;
  early_end[good.size() / 2 + 1] = 0xD9;
  cases.push_back({"end marker in the middle of the scan", early_end});

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(decode_jpeg(c.data));
  }
}

TEST(SidePicture, ShowsAtItsOwnSizeClippedToTheControl) {
  const auto picture = decode_jpeg(side_picture_jpeg());
  ASSERT_TRUE(picture);
  // The control is 57 by 329 and the picture 60 by 330, so three columns and one row fall outside.
  // Comparing every visible pixel would also reveal scaling or an offset.
  TImage image(nullptr, 0, 0, 57, 329);
  load_jpeg(image, side_picture_jpeg());
  ASSERT_TRUE(image.has_picture());
  const TBitmap& shown = image.picture();
  for (int y = 0; y < 329; ++y) {
    for (int x = 0; x < 57; ++x) {
      ASSERT_EQ(shown.Pixel(x, y), picture->pixels[static_cast<std::size_t>(y) * 60 + x]) << x << "," << y;
    }
  }
}

// load_jpeg is expected to return normally on data that cannot be decoded, leaving the control
// with no picture rather than half of one.
TEST(SidePicture, ADamagedPictureLeavesTheControlEmpty) {
  const Bytes good = side_picture();
  const Bytes cut(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
  TImage image(nullptr, 0, 0, 57, 329);
  load_jpeg(image, cut);
  EXPECT_FALSE(image.has_picture());
}

}  // namespace
