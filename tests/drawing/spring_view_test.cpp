/*
 * Checks the spring drawing by running draw_spring_view on a recording canvas and reading back the
 * coordinates, pens and texts it left. The helper draw sorts one recording into parts, which the
 * SpringView tests compare with tables of pixels or, in a sweep over the sliders, with limits. The
 * SpringCoil tests go below the drawing, to the kept vertex table and the rounding of coil_term,
 * using long double as the reference.
 */
#include "drawing/spring_view.h"

#include <gtest/gtest.h>

#include <cmath>

#include "drawing/rounding.h"
#include "drawing/spring_coil.h"
#include "recording_canvas.h"

namespace {

// One recorded drawing, split by kind. The lines keep their drawing order, and their indexes
// identify the parts: 0 is the hook, 1 to 173 the coil, 174 and 175 the marks, 176 the rod.
struct Drawn {
  SpringFrame frame;
  std::vector<CanvasOp> ops;
  std::vector<CanvasOp> texts;
  std::vector<CanvasOp> ellipses;
  std::vector<CanvasOp> lines;  // every LineTo in order
  std::vector<CanvasOp> spring;  // the 173 red segments of the coil
  // Looked up on each call, so it stays right when a Drawn is copied or returned.
  const CanvasOp& rod() const { return lines.at(lines.size() - 1); }
};

Drawn draw(const SpringState& s) {
  Drawn d;
  RecordingCanvas canvas;
  d.frame = draw_spring_view(canvas, s);
  d.ops = canvas.ops;
  d.texts = canvas.of_kind(CanvasOp::Text);
  d.ellipses = canvas.of_kind(CanvasOp::Ellipse);
  d.lines = canvas.of_kind(CanvasOp::Line);
  // hook, 173 coil segments, two marks, rod
  d.spring.assign(d.lines.begin() + 1, d.lines.begin() + 174);
  return d;
}

// One state of the spring with the pixels it must give: first and end are the far ends of the
// coil's first and last segments, yr is the height of the rest marks, and ball is the ellipse's
// left, top, right and bottom.
struct StateRow {
  const char* name;
  SpringState state;
  int r;
  double omega0, wychylenie;
  TPoint first, end;
  int yr;
  TPoint label;
  int ball[4];
};

// The last two rows are the extremes. The heaviest mass on the softest spring at full downward
// displacement gives the longest coil. The lightest on the stiffest gives the shortest at half a
// period: 5.47723 * 0.57357372 is pi, whose cosine is -1.
const StateRow kStates[] = {
    {"startup", {10, 0.010, 0.10, 0.0, 0.0}, 6, 3.16228, 0.0, {75, 41}, {81, 117}, 127, {5, 120}, {76, 127, 88, 139}},
    {"longest", {25, 0.025, 0.10, 1.0, 0.0}, 10, 2.00000, 1.0, {75, 41}, {81, 216}, 186, {5, 179}, {72, 226, 92, 246}},
    {"shortest", {10, 0.010, 0.30, 1.0, 0.57357372}, 6, 5.47723, -1.0, {75, 40}, {81, 49}, 100, {5, 93}, {76, 59, 88, 71}},
};

class SpringStates : public testing::TestWithParam<StateRow> {};

TEST_P(SpringStates, EveryPartLandsWhereItBelongs) {
  const StateRow& row = GetParam();
  const Drawn d = draw(row.state);
  // The table gives omega0 to five decimals, so half a unit of the last one is allowed.
  EXPECT_NEAR(d.frame.omega0, row.omega0, 5e-6);
  EXPECT_NEAR(d.frame.wychylenie, row.wychylenie, 1e-6);
  // Stops the test here on a wrong count, since the indexes of the marks and the rod below depend
  // on it.
  ASSERT_EQ(d.lines.size(), 177u);  // hook, coil, two marks, rod
  EXPECT_EQ((TPoint{d.spring.front().x2, d.spring.front().y2}), row.first);
  EXPECT_EQ((TPoint{d.spring.back().x2, d.spring.back().y2}), row.end);

  const auto marks = std::vector<CanvasOp>(d.lines.begin() + 174, d.lines.begin() + 176);
  EXPECT_EQ((std::array{marks[0].x1, marks[0].y1, marks[0].x2, marks[0].y2}), (std::array{20, row.yr, 50, row.yr}));
  EXPECT_EQ((std::array{marks[1].x1, marks[1].y1, marks[1].x2, marks[1].y2}), (std::array{110, row.yr, 140, row.yr}));
  EXPECT_EQ(marks[0].pen.Color, clSilver);

  const auto texts = d.texts;
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ((TPoint{texts[0].x1, texts[0].y1}), row.label);
  EXPECT_EQ(texts[0].text, "y0");

  // The rod drops 10 pixels from the coil's end to the ball's top edge: at start-up from 117 to
  // 127.
  EXPECT_EQ((std::array{d.rod().x1, d.rod().y1, d.rod().x2, d.rod().y2}),
            (std::array{row.end.x, row.end.y, row.end.x, row.end.y + 10}));
  const auto ellipses = d.ellipses;
  ASSERT_EQ(ellipses.size(), 1u);
  EXPECT_EQ((std::array{ellipses[0].x1, ellipses[0].y1, ellipses[0].x2, ellipses[0].y2}),
            (std::array{row.ball[0], row.ball[1], row.ball[2], row.ball[3]}));
  EXPECT_EQ(ellipses[0].x2 - ellipses[0].x1, 2 * row.r);
}

INSTANTIATE_TEST_SUITE_P(Table, SpringStates, testing::ValuesIn(kStates),
                         [](const auto& info) { return std::string(info.param.name); });

// The row at start-up is enough here, as this test is about the order and the tools; the positions
// of moving parts are checked by SpringStates.
TEST(SpringView, DrawsInOrderWithTheRightPenBrushAndFont) {
  const Drawn d = draw(kStates[0].state);
  const auto& ops = d.ops;
  // frame, ceiling, hook
  ASSERT_EQ(ops[0].kind, CanvasOp::Rectangle);
  EXPECT_EQ((std::array{ops[0].x1, ops[0].y1, ops[0].x2, ops[0].y2}), (std::array{0, 0, 160, 300}));
  EXPECT_EQ(ops[0].pen.Color, clBlack);
  EXPECT_EQ(ops[0].brush.Color, clWhite);
  EXPECT_EQ(ops[0].pen.Width, 1);
  ASSERT_EQ(ops[1].kind, CanvasOp::Rectangle);
  EXPECT_EQ((std::array{ops[1].x1, ops[1].y1, ops[1].x2, ops[1].y2}), (std::array{40, 10, 120, 20}));
  EXPECT_EQ(ops[1].pen.Color, clSilver);
  EXPECT_EQ(ops[1].brush.Color, clSilver);
  // Taken from the lines and not from ops[2], because moves of the pen are recorded among the
  // operations too.
  const CanvasOp& hook = d.lines[0];
  EXPECT_EQ((std::array{hook.x1, hook.y1, hook.x2, hook.y2}), (std::array{80, 20, 80, 40}));
  EXPECT_EQ(hook.pen.Color, clSilver);
  // the coil starts where the hook ended, all red
  EXPECT_EQ((TPoint{d.spring[0].x1, d.spring[0].y1}), (TPoint{80, 40}));
  for (const auto& seg : d.spring) EXPECT_EQ(seg.pen.Color, clRed);
  const auto text = d.texts[0];
  EXPECT_EQ(text.font.Name, "Arial");
  EXPECT_EQ(text.font.Height, -12);
  EXPECT_EQ(text.font.Color, clRed);
  EXPECT_EQ(text.brush.Color, clWhite);
  EXPECT_EQ(d.rod().pen.Color, clRed);
  const auto ball = d.ellipses[0];
  EXPECT_EQ(ball.pen.Color, clRed);
  EXPECT_EQ(ball.brush.Color, clSilver);
  // The ball comes last, so nothing is painted over it.
  EXPECT_EQ(ops.back().kind, CanvasOp::Ellipse);
}

TEST(SpringView, StartUpVertices) {
  const Drawn d = draw(kStates[0].state);
  // Vertex n is the far end of segment n - 1, since the first segment starts at the hook. The last
  // three vertices are therefore segments 170 to 172, and the final one is the row's end point,
  // (81, 117).
  const std::vector<TPoint> first = {{75, 41}, {70, 42}, {66, 42}, {62, 44}, {59, 45}, {57, 46}};
  const std::vector<TPoint> last = {{71, 116}, {76, 116}, {81, 117}};
  for (std::size_t i = 0; i < first.size(); ++i)
    EXPECT_EQ((TPoint{d.spring[i].x2, d.spring[i].y2}), first[i]) << "vertex " << i + 1;
  for (std::size_t i = 0; i < last.size(); ++i)
    EXPECT_EQ((TPoint{d.spring[170 + i].x2, d.spring[170 + i].y2}), last[i]) << "vertex " << 171 + i;
}

// The mass stays at 0.010 while the slider position runs from 10 to 25, so the radius has to come
// from the position. Two stiffnesses show that the spring has no part in it.
TEST(SpringView, BallRadiusFollowsTheMassSliderAlone) {
  const int radius[] = {6, 7, 7, 7, 7, 8, 8, 8, 8, 9, 9, 9, 9, 10, 10, 10};
  for (int pos = 10; pos <= 25; ++pos)
    for (const double kspr : {0.10, 0.30}) {
      const auto ball = draw({pos, 0.010, kspr, 0.5, 0.3}).ellipses[0];
      EXPECT_EQ(ball.x2 - ball.x1, 2 * radius[pos - 10]) << pos;
      EXPECT_EQ(ball.y2 - ball.y1, 2 * radius[pos - 10]) << pos;
      // The ball is centred on x = 82 whatever its size: radius 6 puts its left edge at 76, radius
      // 10 at 72.
      EXPECT_EQ(ball.x1, 82 - radius[pos - 10]) << pos;
    }
}

// Over every slider position and displacements from -1 to 1 the drawing stays well inside the
// bitmap's frame; with no displacement the ball's top edge lies exactly on the rest marks.
TEST(SpringView, SweepStaysInsideItsExtents) {
  // Starting values outside the bitmap, so the first drawing replaces both.
  int yr_min = 1000, yr_max = -1000;
  for (int m = 10; m <= 25; ++m)
    for (int k = 10; k <= 30; ++k)
      for (int a = 0; a <= 100; a += 5)
        for (const double phase : {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.14159265358979}) {
          const double masa = m / 1000.0, kspr = k / 100.0, amp = a / 100.0;
          // Chosen so that omega times czas equals phase for every spring. The phases then run
          // from full displacement down (cosine 1) to full displacement up (cosine -1) at any
          // stiffness and mass.
          const double czas = phase / std::sqrt(kspr / masa);
          const Drawn d = draw({m, masa, kspr, amp, czas});
          for (const auto& seg : d.spring) {
            // The coil turns about x = 80 with radius 25, which gives 55 to 105. Vertically it
            // lies between the hook's end at 40 and the end point of the longest state, 216.
            ASSERT_GE(seg.x2, 55);
            ASSERT_LE(seg.x2, 105);
            ASSERT_GE(seg.y2, 40);
            ASSERT_LE(seg.y2, 216);
          }
          // Stretching moves the coil's end vertically and leaves its x alone, so the rod and the
          // ball stay in line.
          EXPECT_EQ(d.spring.back().x2, 81);
          const auto ball = d.ellipses[0];
          ASSERT_GE(ball.x1, 72);
          ASSERT_LE(ball.x2, 92);
          // The limits are the top of the ball in the shortest state and its bottom in the
          // longest: 216 + 10 for the rod + 20 for the ball is 246.
          ASSERT_GE(ball.y1, 59);
          ASSERT_LE(ball.y2, 246);
          const int yr = d.lines[174].y1;
          yr_min = std::min(yr_min, yr);
          yr_max = std::max(yr_max, yr);
          const auto label = d.texts[0];
          EXPECT_EQ(label.y1, yr - 7);
          if (a == 0) {
            EXPECT_EQ(ball.y1, yr) << m << " " << k;
          }
        }
  // Equality shows that the sweep reaches both extremes: 100 with the lightest mass on the
  // stiffest spring, 186 with the heaviest on the softest.
  EXPECT_EQ(yr_min, 100);
  EXPECT_EQ(yr_max, 186);
}

// The coil as kept holds every vertex's sine exactly as extended precision works it out, and the
// x rounded from its cosine.
TEST(SpringCoil, KeptVerticesAreTheExtendedPrecisionOnes) {
  const auto& table = coil();
  for (int i = 1; i <= kCoilVertices; ++i) {
    SCOPED_TRACE(i);
    // Vertices count from 1 and the table from 0. As the angle is a long double, std::sin and
    // std::cos work in that precision too.
    const long double a = coil_angle(i);
    EXPECT_EQ(table[i - 1].sin_a, std::sin(a));
    EXPECT_EQ(table[i - 1].x, 80 + round_px(25 * std::cos(a)));
  }
}

// Each vertex's term rounds as its sum in long double does: over the lengths of every spring the
// sliders give and well beyond, and where that sum lies within a hair of a half-way point, where
// the sum in double alone rounds the wrong way now and then.
TEST(SpringCoil, TermRoundsAsTheLongDoubleSum) {
  // The reference: d * a - 3 * d * sin a with every product and the difference in long double,
  // rounded once at the end.
  const auto in_long_double = [](double d, const CoilVertex& v) {
    const long double dl = d;
    return round_px(dl * v.a - 3 * dl * v.sin_a);
  };
  int double_alone_wrong = 0;
  for (const CoilVertex& v : coil()) {
    SCOPED_TRACE(v.a);
    for (int i = -4000; i <= 16000; ++i) {
      // Covers d from -4 to 16 in thousandths; the small addition keeps d off the round values,
      // zero among them.
      const double d = i / 1000.0 + 1e-7;
      ASSERT_EQ(coil_term(d, v), in_long_double(d, v)) << d;
    }
    // The term is d times this slope, so dividing k + 0.5 by it gives a d whose term falls
    // half-way between two pixels. With a slope of 2, k = 3 gives d = 1.75 and the term 3.5.
    const long double slope = v.a - 3 * v.sin_a;
    for (int k = -200; k <= 200; ++k) {
      double d = static_cast<double>((k + 0.5L) / slope);
      // Four doubles down, then nine tried going up: the d nearest the half-way point and four
      // neighbours on each side.
      for (int step = 0; step < 4; ++step) d = std::nextafter(d, -INFINITY);
      for (int step = 0; step < 9; ++step, d = std::nextafter(d, INFINITY)) {
        ASSERT_EQ(coil_term(d, v), in_long_double(d, v)) << d;
        const double q = 3 * d * static_cast<double>(v.sin_a);
        if (std::llrint(d * v.a - q) != in_long_double(d, v)) ++double_alone_wrong;
      }
    }
  }
  // Shows that the points tried are hard enough: for some of them the plain double sum does round
  // differently from the reference.
  EXPECT_GT(double_alone_wrong, 0);
}

}  // namespace
