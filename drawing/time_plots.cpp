/*
 * Draws the plots in two stages: the background once, then for each time step one short segment
 * per trace, joined to the previous step's end through PlotState. A run has to begin with a step
 * at czas == 0, which sets those starting points and the level of the total energy and draws
 * nothing. Steps erase nothing, so old traces go only when a background is drawn again.
 */
#include "drawing/time_plots.h"

#include <cmath>
#include <string>

#include "drawing/rounding.h"

namespace {
void line(TCanvas& c, int x1, int y1, int x2, int y2) {
  c.MoveTo(x1, y1);
  c.LineTo(x2, y2);
}
}  // namespace

void draw_plot_background(TCanvas& c) {
  c.Pen.Color = clBtnFace;
  c.Brush.Color = clBtnFace;
  c.Rectangle(0, 0, kPlotsWidth, kPlotsHeight);

  c.Pen.Color = clBlack;
  c.Brush.Color = clWhite;
  c.Rectangle(30, 95, 390, 265);
  c.Pen.Color = clSilver;
  c.Brush.Color = clBtnFace;
  for (int i = 0; i <= 4; ++i) line(c, 31, 100 + 40 * i, 389, 100 + 40 * i);
  for (int j = 1; j <= 10; ++j) line(c, 30 + 36 * j, 96, 30 + 36 * j, 264);
  c.Pen.Color = clBlack;
  line(c, 31, 180, 389, 180);
  c.TextOut(20, 174, "0");
  for (int j = 0; j <= 9; ++j) c.TextOut(27 + 36 * j, 270, std::string(1, static_cast<char>('0' + j)));
  c.TextOut(384, 270, "10");
  c.TextOut(197, 285, "t [sec]");

  c.Brush.Color = clWhite;
  c.Rectangle(30, 20, 390, 90);
  c.Pen.Color = clSilver;
  c.Brush.Color = clBtnFace;
  line(c, 31, 55, 389, 55);
  for (int j = 1; j <= 10; ++j) line(c, 30 + 36 * j, 21, 30 + 36 * j, 89);
  c.Pen.Color = clBlack;
  c.TextOut(20, 81, "0");
}

void draw_plot_step(TCanvas& c, PlotState& s, double czas, double amp, double wychylenie, double omega0) {
  const long double phase = static_cast<long double>(omega0) * czas;
  const long double cos_a = std::cos(phase) * static_cast<long double>(amp);
  const long double sin_a = std::sin(phase) * static_cast<long double>(amp);
  // 36 pixels per second from the frame's left edge: czas = 2.5 gives 30 + 90 = 120.
  s.x_akt = 30 + round_px(36.0 * czas);
  s.wych_akt = 180 + round_px(80.0 * wychylenie);
  s.pred_akt = round_px(180 - std::sin(phase) * (10.0L * omega0 * amp));
  s.ep_akt = 88 - round_px(67 * cos_a * cos_a);
  s.ek_akt = 88 - round_px(67 * sin_a * sin_a);

  if (czas == 0) {
    // One pixel right of the frame's border, so the first segment does not start on it.
    s.x_pop = s.x_akt + 1;
    s.wych_pop = s.wych_akt;
    s.pred_pop = 180;
    s.ep_pop = 88 - round_px(67.0L * amp * amp);
    s.ek_pop = 88;
    // Fixed for the whole run, so this trace stays level: amp = 1 gives 21 + 88 - 88 = 21.
    s.ec = s.ep_pop + s.ek_pop - 88;
    return;
  }

  c.Pen.Width = 2;
  const auto segment = [&](TColor colour, std::int32_t from, std::int32_t to) {
    c.Pen.Color = colour;
    line(c, s.x_pop, from, s.x_akt, to);
  };
  segment(clRed, s.wych_pop, s.wych_akt);
  segment(clGreen, s.ep_pop, s.ep_akt);
  segment(clBlue, s.pred_pop, s.pred_akt);
  segment(clMaroon, s.ek_pop, s.ek_akt);
  segment(clFuchsia, s.ec, s.ec);

  s.x_pop = s.x_akt;
  s.wych_pop = s.wych_akt;
  s.pred_pop = s.pred_akt;
  s.ep_pop = s.ep_akt;
  s.ek_pop = s.ek_akt;
}
