// The canvas's rules checked on real pixels.
#include "platform/bitmap.h"

#include <gtest/gtest.h>

#include <set>

namespace {

constexpr std::uint32_t px(TColor c) { return 0xFF000000u | c; }
constexpr std::uint32_t kWhite = px(clWhite), kBlack = px(clBlack), kRed = px(clRed), kBlue = px(clBlue);

// The set of pixels of one colour, as (x, y) pairs.
std::set<std::pair<int, int>> pixels_of(const TBitmap& b, std::uint32_t colour) {
  std::set<std::pair<int, int>> out;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      if (b.Pixel(x, y) == colour) out.insert({x, y});
  return out;
}

TEST(Bitmap, FreshBitmapIsWhiteWithTheCanvasDefaults) {
  TBitmap b(7, 5);
  EXPECT_EQ(pixels_of(b, kWhite).size(), 35u);
  EXPECT_EQ(b.Canvas().Pen.Color, clBlack);
  EXPECT_EQ(b.Canvas().Pen.Width, 1);
  EXPECT_EQ(b.Canvas().Brush.Color, clWhite);
  EXPECT_EQ(b.Canvas().Font.Height, -11);
  EXPECT_EQ(b.Canvas().Font.Name, default_ui_face());
}

// On a blue ground, so that a fill that strays into the next row or past the box shows: red is
// filled in the box's first row and copied to the others, white set as bytes, and a box one pixel
// wide a pixel to a row.
TEST(Bitmap, RectangleLeavesOutTheRightAndBottomEdges) {
  for (const TColor brush : {clRed, clWhite}) {
    for (const int right : {8, 5}) {
      TBitmap b(12, 10);
      b.Canvas().Brush.Color = clBlue;
      b.Canvas().Pen.Color = clBlue;
      b.Canvas().Rectangle(0, 0, 12, 10);
      b.Canvas().Pen.Color = clBlack;
      b.Canvas().Brush.Color = brush;
      b.Canvas().Rectangle(2, 3, right, 7);  // outline x 2..right-1, y 3..6
      for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x) {
          const bool in = x >= 2 && x < right && y >= 3 && y <= 6;
          const bool edge = in && (x == 2 || x == right - 1 || y == 3 || y == 6);
          const std::uint32_t want = edge ? kBlack : in ? px(brush) : kBlue;
          ASSERT_EQ(b.Pixel(x, y), want) << brush << " to " << right << ": " << x << "," << y;
        }
    }
  }
}

TEST(Bitmap, RectangleIsClippedToTheBitmap) {
  TBitmap b(4, 4);
  b.Canvas().Brush.Color = clRed;
  b.Canvas().Rectangle(-5, -5, 2, 2);
  EXPECT_EQ(b.Pixel(0, 0), kRed);
  EXPECT_EQ(b.Pixel(1, 1), kBlack);
  EXPECT_EQ(b.Pixel(2, 2), kWhite);
}

struct LineCase {
  TPoint from, to;
  std::size_t count;  // pixels drawn: the end point is left out
};

TEST(Bitmap, LineLeavesOutItsEndPointAndMovesThePen) {
  for (const LineCase c : {LineCase{{1, 1}, {8, 1}, 7}, LineCase{{3, 8}, {3, 2}, 6}, LineCase{{1, 1}, {6, 6}, 5},
                           LineCase{{7, 2}, {1, 5}, 6}, LineCase{{4, 4}, {4, 4}, 0}}) {
    TBitmap b(10, 10);
    b.Canvas().MoveTo(c.from.x, c.from.y);
    b.Canvas().LineTo(c.to.x, c.to.y);
    const auto drawn = pixels_of(b, kBlack);
    EXPECT_EQ(drawn.size(), c.count);
    EXPECT_FALSE(drawn.count({c.to.x, c.to.y}));
    if (c.count) {
      EXPECT_TRUE(drawn.count({c.from.x, c.from.y}));
    }
    EXPECT_EQ(b.Canvas().PenPos(), c.to);
  }
}

// Any line: as many pixels as its longer side, a connected path from its start to a neighbour of
// its end, the same whether it lies inside the bitmap or runs over its edge.
TEST(Bitmap, LinesAreConnectedPathsClippedOnlyAtTheEdge) {
  std::uint32_t seed = 12345;
  const auto next = [&](int n) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
  };
  for (int i = 0; i < 500; ++i) {
    const TPoint from{next(40), next(40)}, to{next(40), next(40)};
    TBitmap inside(40, 40);
    inside.Canvas().MoveTo(from.x, from.y);
    inside.Canvas().LineTo(to.x, to.y);
    const auto drawn = pixels_of(inside, kBlack);
    ASSERT_EQ(drawn.size(), static_cast<std::size_t>(std::max(std::abs(to.x - from.x), std::abs(to.y - from.y))));
    if (drawn.empty()) continue;
    EXPECT_TRUE(drawn.count({from.x, from.y}));
    EXPECT_FALSE(drawn.count({to.x, to.y}));
    bool touches_end = false;
    for (const auto& [x, y] : drawn) touches_end |= std::abs(x - to.x) <= 1 && std::abs(y - to.y) <= 1;
    EXPECT_TRUE(touches_end);
    // the same line on a bitmap cut at x = 20 keeps exactly the pixels left of the cut
    TBitmap cut(20, 40);
    cut.Canvas().MoveTo(from.x, from.y);
    cut.Canvas().LineTo(to.x, to.y);
    std::set<std::pair<int, int>> left;
    for (const auto& p : drawn)
      if (p.first < 20) left.insert(p);
    ASSERT_EQ(pixels_of(cut, kBlack), left);
  }
}

// Consecutive segments join without a gap and without overdrawing each other's start.
TEST(Bitmap, PolylineIsContinuous) {
  TBitmap b(20, 20);
  TCanvas& c = b.Canvas();
  c.MoveTo(2, 2);
  c.LineTo(10, 5);
  c.LineTo(4, 15);
  c.LineTo(17, 17);
  const auto drawn = pixels_of(b, kBlack);
  for (const auto& [x, y] : drawn) {
    if (x == 2 && y == 2) continue;
    bool neighbour = false;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if ((dx || dy) && drawn.count({x + dx, y + dy})) neighbour = true;
    EXPECT_TRUE(neighbour) << x << "," << y;
  }
  EXPECT_TRUE(drawn.count({10, 5}));
  EXPECT_TRUE(drawn.count({4, 15}));
  EXPECT_FALSE(drawn.count({17, 17}));
}

// A 2-pixel pen covers the line's pixel and the one before it across the minor axis.
TEST(Bitmap, TwoPixelPen) {
  TBitmap b(10, 10);
  TCanvas& c = b.Canvas();
  c.Pen.Width = 2;
  c.Pen.Color = clRed;
  c.MoveTo(2, 5);
  c.LineTo(6, 5);
  EXPECT_EQ(pixels_of(b, kRed),
            (std::set<std::pair<int, int>>{{2, 4}, {3, 4}, {4, 4}, {5, 4}, {2, 5}, {3, 5}, {4, 5}, {5, 5}}));
  TBitmap v(10, 10);
  v.Canvas().Pen.Width = 2;
  v.Canvas().MoveTo(5, 1);
  v.Canvas().LineTo(5, 4);
  EXPECT_EQ(pixels_of(v, kBlack), (std::set<std::pair<int, int>>{{4, 1}, {5, 1}, {4, 2}, {5, 2}, {4, 3}, {5, 3}}));
}

struct EllipseCase {
  int x1, y1, x2, y2;
};

// The ellipse touches all four sides of its box, never leaves it, is filled with the brush, and is
// symmetric about both axes of the box.
TEST(Bitmap, EllipseFitsItsBox) {
  for (const EllipseCase e : {EllipseCase{76, 127, 88, 139}, EllipseCase{72, 226, 92, 246}, EllipseCase{3, 4, 10, 9},
                              EllipseCase{0, 0, 2, 2}}) {
    TBitmap b(100, 250);
    b.Canvas().Brush.Color = clBlue;
    b.Canvas().Pen.Color = clRed;
    b.Canvas().Ellipse(e.x1, e.y1, e.x2, e.y2);
    std::set<std::pair<int, int>> all = pixels_of(b, kRed);
    const auto fill = pixels_of(b, kBlue);
    all.insert(fill.begin(), fill.end());
    int minx = 1000, maxx = -1, miny = 1000, maxy = -1;
    for (const auto& [x, y] : all) {
      minx = std::min(minx, x);
      maxx = std::max(maxx, x);
      miny = std::min(miny, y);
      maxy = std::max(maxy, y);
      EXPECT_TRUE(all.count({e.x1 + e.x2 - 1 - x, y}));
      EXPECT_TRUE(all.count({x, e.y1 + e.y2 - 1 - y}));
    }
    EXPECT_EQ(minx, e.x1);
    EXPECT_EQ(maxx, e.x2 - 1);
    EXPECT_EQ(miny, e.y1);
    EXPECT_EQ(maxy, e.y2 - 1);
    if (e.x2 - e.x1 > 4) {
      EXPECT_EQ(b.Pixel((e.x1 + e.x2) / 2, (e.y1 + e.y2) / 2), kBlue);
      EXPECT_EQ(b.Pixel(e.x1, e.y1), kWhite);  // corners stay outside
    }
  }
}

TEST(Bitmap, TextStandsOnAnOpaqueBoxAndMovesThePen) {
  TBitmap b(60, 30);
  TCanvas& c = b.Canvas();
  c.Brush.Color = clBlue;
  c.Font.Color = clRed;
  c.Font.Name = "Arial";
  c.Font.Height = -12;
  c.TextOut(5, 6, "y0");
  const TPoint pen = c.PenPos();
  EXPECT_EQ(pen.y, 6);
  const int width = pen.x - 5;
  EXPECT_GT(width, 8);
  EXPECT_LT(width, 20);
  EXPECT_EQ(b.Pixel(5, 6), kBlue);  // top-left corner of the box
  EXPECT_EQ(b.Pixel(4, 6), kWhite);
  EXPECT_EQ(b.Pixel(5, 5), kWhite);
  EXPECT_EQ(b.Pixel(5 + width, 7), kWhite);
  EXPECT_GT(pixels_of(b, kRed).size(), 10u);  // the glyphs, aliased: only ink or box colour
  for (const auto& [x, y] : pixels_of(b, kRed)) {
    EXPECT_GE(x, 5);
    EXPECT_LT(x, 5 + width);
  }
  // the next text follows at the pen position
  c.TextOut(c.PenPos().x, c.PenPos().y, "y0");
  EXPECT_EQ(c.PenPos().x, 5 + 2 * width);
}

// Settings stay until changed; one rectangle after another keeps pen and brush.
TEST(Bitmap, SettingsPersist) {
  TBitmap b(20, 10);
  TCanvas& c = b.Canvas();
  c.Pen.Color = clRed;
  c.Brush.Color = clBlue;
  c.Rectangle(0, 0, 5, 5);
  c.Rectangle(10, 0, 15, 5);
  EXPECT_EQ(b.Pixel(10, 0), kRed);
  EXPECT_EQ(b.Pixel(12, 2), kBlue);
  c.MoveTo(0, 8);
  c.LineTo(5, 8);
  EXPECT_EQ(b.Pixel(2, 8), kRed);
}

TEST(Bitmap, DrawCopiesClippedAndReportsTheChangedArea) {
  TBitmap src(4, 3);
  src.Canvas().Brush.Color = clRed;
  src.Canvas().Pen.Color = clRed;
  src.Canvas().Rectangle(0, 0, 4, 3);
  TBitmap dst(10, 10);
  std::vector<TRect> changes;
  dst.set_change_listener([&](const TRect& r) { changes.push_back(r); });
  dst.Canvas().Draw(8, 8, src);
  EXPECT_EQ(pixels_of(dst, kRed).size(), 4u);  // 2 x 2 inside
  EXPECT_EQ(changes, (std::vector<TRect>{{8, 8, 10, 10}}));
  changes.clear();
  dst.Canvas().Pen.Width = 2;
  dst.Canvas().MoveTo(2, 5);
  dst.Canvas().LineTo(4, 5);
  EXPECT_EQ(changes, (std::vector<TRect>{{2, 4, 5, 6}}));  // the box of the segment, end point and pen
}

// Drawn over a picture it differs from in a few pixels, a bitmap reports the box of those pixels
// alone, wherever they stand in a row of odd width, and leaves the picture equal to itself.
TEST(Bitmap, DrawReportsTheBoxOfThePixelsThatDiffer) {
  struct Case {
    std::vector<std::pair<int, int>> differ;
    std::vector<TRect> reported;
  };
  const std::vector<Case> cases = {
      {{}, {}},
      {{{0, 0}}, {{0, 0, 1, 1}}},
      {{{6, 2}}, {{6, 2, 7, 3}}},
      {{{1, 1}, {5, 1}}, {{1, 1, 6, 2}}},
      {{{3, 0}, {2, 2}}, {{2, 0, 4, 3}}},
      {{{5, 1}, {6, 1}}, {{5, 1, 7, 2}}},
      {{{4, 1}}, {{4, 1, 5, 2}}},
      {{{0, 2}, {1, 2}}, {{0, 2, 2, 3}}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    const Case& c = cases[i];
    TBitmap picture(7, 3);
    TBitmap shown(7, 3);
    for (TBitmap* b : {&picture, &shown}) {
      b->Canvas().Pen.Color = clWhite;
      b->Canvas().Brush.Color = clWhite;
      b->Canvas().Rectangle(0, 0, 7, 3);
    }
    picture.Canvas().Pen.Color = clRed;
    picture.Canvas().Brush.Color = clRed;
    for (const auto& [x, y] : c.differ) picture.Canvas().Rectangle(x, y, x + 1, y + 1);
    std::vector<TRect> changes;
    shown.set_change_listener([&](const TRect& r) { changes.push_back(r); });
    shown.Canvas().Draw(0, 0, picture);
    EXPECT_EQ(changes, c.reported);
    EXPECT_EQ(pixels_of(shown, kRed), pixels_of(picture, kRed));
    changes.clear();
    shown.Canvas().Draw(0, 0, picture);
    EXPECT_TRUE(changes.empty());
  }
}

TEST(Colors, SystemColoursResolveThroughTheTable) {
  EXPECT_EQ(ColorToRGB(clFuchsia), 0xFF00FFu);
  const std::uint32_t before = ColorToRGB(clBtnFace);
  set_system_color(SystemColor::BtnFace, 0x123456);
  TBitmap b(2, 2);
  b.Canvas().Brush.Color = clBtnFace;
  b.Canvas().Pen.Color = clBtnFace;
  b.Canvas().Rectangle(0, 0, 2, 2);
  EXPECT_EQ(b.Pixel(0, 0), 0xFF123456u);
  set_system_color(SystemColor::BtnFace, before);
}

}  // namespace
