/*
 * Checks the two time plots, displacement and speed below, energies above, through the lines
 * recorded by a canvas. draw_plot_step keeps the last point of each curve in a PlotState and draws
 * from there to the point of the given time, so the tests call it in time order with one state per
 * run. Time 0 starts a run: it sets the points and draws nothing. The fixed background of frames,
 * grid and labels is checked separately.
 */
#include "drawing/time_plots.h"

#include <gtest/gtest.h>

#include <cmath>

#include "recording_canvas.h"

namespace {

// A drawn line with its pen's colour, which tells the curves apart: red displacement, green
// potential energy, blue speed, maroon kinetic energy, fuchsia total energy.
struct Segment {
  TColor colour;
  int x1, y1, x2, y2;
  friend bool operator==(const Segment&, const Segment&) = default;
};

std::vector<Segment> segments(const RecordingCanvas& c) {
  std::vector<Segment> out;
  for (const auto& op : c.of_kind(CanvasOp::Line)) out.push_back({op.pen.Color, op.x1, op.y1, op.x2, op.y2});
  return out;
}

// About 3.162, the angular frequency for kspr 0.10 and masa 0.010.
const double kOmega = std::sqrt(0.10 / 0.010);

double wychylenie_at(double czas, double amp) { return std::cos(kOmega * czas) * amp; }

// masa 0.010, kspr 0.10, amp 1: a start and two steps.
TEST(TimePlots, WorkedExample) {
  PlotState s;
  RecordingCanvas c;
  draw_plot_step(c, s, 0.0, 1.0, wychylenie_at(0, 1), kOmega);
  EXPECT_TRUE(c.ops.empty());
  // Displacement 1 lies 80 pixels below the zero line at 180, speed 0 on that line. The energies
  // have their zero at 88, and the full amplitude's energy reaches 67 pixels up, to 21.
  EXPECT_EQ((std::array{s.x_akt, s.wych_akt, s.pred_akt, s.ep_akt, s.ek_akt}), (std::array{30, 260, 180, 21, 88}));
  // The stored x is 31, one pixel right of the frame's edge at 30, so the first segment starts
  // inside the frame.
  EXPECT_EQ((std::array{s.x_pop, s.wych_pop, s.pred_pop, s.ep_pop, s.ek_pop, s.ec}),
            (std::array{31, 260, 180, 21, 88, 21}));

  // One tick is 1/18 s, and at 36 pixels a second that is 2 pixels: x goes from 30 to 32. The
  // displacement is cos(0.1757) = 0.9846, and 180 + 80 * 0.9846 = 258.8 rounds to 259.
  const double t1 = 1.0 / 18;
  draw_plot_step(c, s, t1, 1.0, wychylenie_at(t1, 1), kOmega);
  EXPECT_EQ(segments(c), (std::vector<Segment>{{clRed, 31, 260, 32, 259},
                                               {clGreen, 31, 21, 32, 23},
                                               {clBlue, 31, 180, 32, 174},
                                               {clMaroon, 31, 88, 32, 86},
                                               {clFuchsia, 31, 21, 32, 21}}));
  for (const auto& op : c.of_kind(CanvasOp::Line)) EXPECT_EQ(op.pen.Width, 2);

  // Drops the first step's lines but keeps the state, so each new segment has to begin where the
  // previous one of its colour ended.
  c.ops.clear();
  const double t2 = t1 + 1.0 / 18;
  draw_plot_step(c, s, t2, 1.0, wychylenie_at(t2, 1), kOmega);
  EXPECT_EQ(segments(c), (std::vector<Segment>{{clRed, 32, 259, 34, 255},
                                               {clGreen, 32, 23, 34, 29},
                                               {clBlue, 32, 174, 34, 169},
                                               {clMaroon, 32, 86, 34, 80},
                                               {clFuchsia, 32, 21, 34, 21}}));
  // The total energy is drawn last and leaves its end point and colour on the canvas.
  EXPECT_EQ(c.PenPos(), (TPoint{34, 21}));
  EXPECT_EQ(c.Pen.Color, clFuchsia);
}

// A repeated start must leave the stored x at 31 and not advance it.
TEST(TimePlots, StartAtZeroTwiceDrawsNothing) {
  PlotState s;
  RecordingCanvas c;
  for (int i = 0; i < 2; ++i) draw_plot_step(c, s, 0.0, 0.5, 0.5, kOmega);
  EXPECT_TRUE(c.ops.empty());
  EXPECT_EQ(s.x_pop, 31);
}

struct AmpRow {
  int percent;
  int ec;
};

// Up to 8 % all energies stay on the baseline; at 9 % the total energy rises one pixel.
TEST(TimePlots, TotalEnergyLineByAmplitude) {
  // The line rises with the square of the amplitude: 67 * 0.08 * 0.08 is 0.43 and rounds to no
  // pixel, 67 * 0.09 * 0.09 is 0.54 and rounds to one.
  for (const AmpRow row : {AmpRow{0, 88}, AmpRow{8, 88}, AmpRow{9, 87}, AmpRow{100, 21}}) {
    PlotState s;
    RecordingCanvas c;
    draw_plot_step(c, s, 0.0, row.percent / 100.0, row.percent / 100.0, kOmega);
    EXPECT_EQ(s.ec, row.ec) << row.percent;
  }
}

TEST(TimePlots, ZeroAmplitudeRunsAlongTheZeroLines) {
  PlotState s;
  RecordingCanvas c;
  for (int n = 0; n <= 20; ++n) draw_plot_step(c, s, n / 18.0, 0.0, 0.0, kOmega);
  for (const auto& seg : segments(c)) {
    // Displacement and speed share the lower plot's zero line at 180; the three energies rest on
    // 88 in the upper plot.
    const int zero = (seg.colour == clRed || seg.colour == clBlue) ? 180 : 88;
    EXPECT_EQ(seg.y1, zero);
    EXPECT_EQ(seg.y2, zero);
  }
}

// A step at a time other than 0 always starts from the stored point, however stale.
TEST(TimePlots, StepAfterClearStartsFromTheStalePoint) {
  PlotState s;
  s.x_pop = 200;
  s.wych_pop = 111;
  RecordingCanvas c;
  draw_plot_step(c, s, 5.0, 0.3, 0.3 * std::cos(kOmega * 5.0), kOmega);
  EXPECT_EQ(segments(c).front().x1, 200);
  EXPECT_EQ(segments(c).front().y1, 111);
  // The new x follows from the time alone, 36 pixels for each of the 5 seconds, and not from the
  // stale 200.
  EXPECT_EQ(segments(c).front().x2, 30 + 180);
}

// Over every slider position a whole run's end points stay inside the frames.
TEST(TimePlots, RunsStayInsideTheFrames) {
  int pred_min = 1000, pred_max = -1000;
  // The steps of 3 and 4 land on both ends of each range, so the fastest pairing, mass 10 with
  // stiffness 30, is among those tried.
  for (int m = 10; m <= 25; m += 3)
    for (int k = 10; k <= 30; k += 4)
      for (const int a : {0, 1, 37, 100}) {
        const double masa = m / 1000.0, kspr = k / 100.0, amp = a / 100.0, omega = std::sqrt(kspr / masa);
        PlotState s;
        RecordingCanvas c;
        double czas = 0;
        for (int tick = 0; tick <= 180; ++tick) {
          draw_plot_step(c, s, czas, amp, std::cos(omega * czas) * amp, omega);
          // The time stands still after tick 0, so ticks 0 and 1 are both starts and drawing
          // begins at tick 2. Tick 180 is then at 179/18 s, which gives x = 30 + 358 = 388.
          if (tick > 0) czas += 1.0 / 18;
        }
        for (const auto& seg : segments(c)) {
          for (const int x : {seg.x1, seg.x2}) {
            ASSERT_GE(x, 31);
            ASSERT_LE(x, 388);
          }
          for (const int y : {seg.y1, seg.y2}) {
            if (seg.colour == clRed || seg.colour == clBlue) {
              // Full displacement reaches 80 pixels to either side of 180. Speed has the same
              // limits here, though its real extremes, checked after the loops, are narrower.
              ASSERT_GE(y, 100);
              ASSERT_LE(y, 260);
            } else {
              ASSERT_GE(y, 21);
              ASSERT_LE(y, 88);
            }
            if (seg.colour == clBlue) {
              pred_min = std::min(pred_min, y);
              pred_max = std::max(pred_max, y);
            }
          }
        }
        EXPECT_EQ(segments(c).back().x2, 388);
      }
  // The highest speed is sqrt(0.30 / 0.010) = 5.477, drawn at 10 pixels a unit: 180 less and plus
  // 54.8 gives 125 and 235.
  EXPECT_EQ(pred_min, 125);
  EXPECT_EQ(pred_max, 235);
}

TEST(TimePlots, BackgroundSteps) {
  RecordingCanvas c;
  draw_plot_background(c);
  const auto rects = c.of_kind(CanvasOp::Rectangle);
  ASSERT_EQ(rects.size(), 3u);
  EXPECT_EQ((std::array{rects[0].x1, rects[0].y1, rects[0].x2, rects[0].y2}), (std::array{0, 0, 400, 300}));
  EXPECT_EQ(rects[0].brush.Color, clBtnFace);
  EXPECT_EQ(rects[0].pen.Color, clBtnFace);
  EXPECT_EQ((std::array{rects[1].x1, rects[1].y1, rects[1].x2, rects[1].y2}), (std::array{30, 95, 390, 265}));
  EXPECT_EQ((std::array{rects[2].x1, rects[2].y1, rects[2].x2, rects[2].y2}), (std::array{30, 20, 390, 90}));
  for (const auto& r : {rects[1], rects[2]}) {
    EXPECT_EQ(r.pen.Color, clBlack);
    EXPECT_EQ(r.brush.Color, clWhite);
  }

  const auto lines = segments(c);
  // lower plot: five horizontals, ten verticals, the zero line; upper: one horizontal, ten verticals
  ASSERT_EQ(lines.size(), 5u + 10u + 1u + 1u + 10u);
  // The grid line for i = 2 falls on 180, where the black zero line is drawn later and covers it.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(lines[i], (Segment{clSilver, 31, 100 + 40 * i, 389, 100 + 40 * i}));
  // One vertical for each second, 36 pixels apart, beginning one second after the frame's left
  // edge.
  for (int j = 1; j <= 10; ++j) EXPECT_EQ(lines[4 + j], (Segment{clSilver, 30 + 36 * j, 96, 30 + 36 * j, 264}));
  EXPECT_EQ(lines[15], (Segment{clBlack, 31, 180, 389, 180}));
  EXPECT_EQ(lines[16], (Segment{clSilver, 31, 55, 389, 55}));
  for (int j = 1; j <= 10; ++j) EXPECT_EQ(lines[16 + j], (Segment{clSilver, 30 + 36 * j, 21, 30 + 36 * j, 89}));

  std::vector<std::tuple<int, int, std::string>> texts;
  for (const auto& t : c.of_kind(CanvasOp::Text)) {
    texts.emplace_back(t.x1, t.y1, t.text);
    EXPECT_EQ(t.brush.Color, clBtnFace);
    EXPECT_EQ(t.font.Height, -11);
    EXPECT_EQ(t.font.Color, clWindowText);
  }
  std::vector<std::tuple<int, int, std::string>> expected = {{20, 174, "0"}};
  // Each digit starts 3 pixels left of its second's grid line. The label "10" has two digits and
  // starts 6 pixels left of 390, so it is listed by itself.
  for (int j = 0; j <= 9; ++j) expected.emplace_back(27 + 36 * j, 270, std::string(1, static_cast<char>('0' + j)));
  expected.emplace_back(384, 270, "10");
  expected.emplace_back(197, 285, "t [sec]");
  expected.emplace_back(20, 81, "0");
  // Compares the order as well as the places, so the lower plot's zero has to come first and the
  // upper plot's last.
  EXPECT_EQ(texts, expected);
  // The background uses a pen of width 1 throughout, against 2 for the curves.
  for (const auto& op : c.ops) EXPECT_EQ(op.pen.Width, 1);
}

}  // namespace
