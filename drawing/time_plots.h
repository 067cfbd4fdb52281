#pragma once
// The time plots: energies above, displacement and velocity below, over ten seconds. The
// traces exist only as pixels; the plot state holds the previous and current point of each.
#include <cstdint>

#include "platform/canvas.h"

struct PlotState {
  std::int32_t x_pop = 0, x_akt = 0;
  std::int32_t wych_pop = 0, wych_akt = 0;
  std::int32_t pred_pop = 0, pred_akt = 0;
  std::int32_t ep_pop = 0, ep_akt = 0;
  std::int32_t ek_pop = 0, ek_akt = 0;
  std::int32_t ec = 0;
};

inline constexpr int kPlotsWidth = 400;
inline constexpr int kPlotsHeight = 300;

// The empty frames, grid and labels on a fresh 400 x 300 canvas.
void draw_plot_background(TCanvas& canvas);

// One step of the five traces. At czas == 0 it only restarts them.
void draw_plot_step(TCanvas& canvas, PlotState& s, double czas, double amp, double wychylenie, double omega0);
