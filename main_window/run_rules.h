#pragma once
// The rules of a run, in one place for the main window's handlers and for the tools and
// benchmarks that draw runs as the window does: the sliders' ranges, how a slider's position
// becomes its quantity, the tick's step in simulated time and the end of a run.

struct SliderRange {
  int min, max, start;
};

constexpr SliderRange kMasaRange{10, 25, 10};  // masa1, in grams
constexpr SliderRange kKsprRange{10, 30, 10};  // kspr1, in hundredths of a newton per metre
constexpr SliderRange kAmpRange{0, 100, 0};    // amp1, in percent of the largest amplitude

// Each quantity is the double nearest to the quotient.
constexpr double masa_of(int position) { return position / 1000.0; }  // kg
constexpr double kspr_of(int position) { return position / 100.0; }   // N/m
constexpr double amp_of(int position) { return position / 100.0; }    // a fraction of the largest amplitude

// A tick moves the simulated time on by 1/18 s, however late it comes; the tick that takes it past
// 9.95 s ends the run, the 180th of a run from 0, well clear of 9.95 itself.
constexpr double kTickStep = 1.0 / 18;
constexpr double after_tick(double czas) { return czas + kTickStep; }
constexpr bool run_over(double czas) { return czas > 9.95; }
