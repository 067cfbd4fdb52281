#pragma once
// The spring-and-mass view: a ceiling bar, a hook, a coiled spring drawn to scale, rest marks
// labelled "y0", a rod and the ball, for one moment of the oscillation.
#include "platform/canvas.h"

struct SpringState {
  int masa_position;  // sets the ball's size
  double masa;        // kg
  double kspr;        // N/m
  double amp;         // fraction of the largest amplitude
  double czas;        // s
};

struct SpringFrame {
  double omega0;      // rad/s
  double wychylenie;  // current displacement
};

inline constexpr int kSpringViewWidth = 160;
inline constexpr int kSpringViewHeight = 300;

// The motion in this state: the angular frequency and the current displacement.
SpringFrame spring_motion(const SpringState& state);

// Draws the whole view on a fresh 160 x 300 canvas.
SpringFrame draw_spring_view(TCanvas& canvas, const SpringState& state);
