#pragma once
// A reference model of the run control, written from the program's rules and not from its code:
// slider positions, what is enabled, whether the timer ticks, the simulated time and the labels.
#include <QString>

struct RunModel {
  int masa = 10, kspr = 10, amp = 0;  // slider positions
  bool start_enabled = true;          // Start and the three sliders
  bool timer_on = false;
  double czas = 0;
  // a label keeps its caption from the layout until its slider first changes
  bool masa_moved = false, kspr_moved = false, amp_moved = false;

  // A slider moved to `to` by the user (or by the end of a run).
  void slide(int& position, int to, bool& moved, bool resets_time) {
    if (to == position) return;
    position = to;
    moved = true;
    if (resets_time) czas = 0;
  }
  void set_masa(int to) { slide(masa, to, masa_moved, true); }
  void set_kspr(int to) { slide(kspr, to, kspr_moved, false); }
  void set_amp(int to) { slide(amp, to, amp_moved, true); }

  // Returns whether the error box is shown.
  bool start() {
    if (!start_enabled) return false;
    if (amp == 0) return true;
    start_enabled = false;
    timer_on = true;
    return false;
  }
  void pauza() { timer_on = false; }
  void kontynuacja() { timer_on = true; }

  void tick() {
    czas = czas + 1.0 / 18;
    if (czas > 9.95) {
      timer_on = false;
      start_enabled = true;
      czas = 0;
      set_amp(0);
    }
  }

  QString masa_label(const QString& sep) const {
    return masa_moved ? QString::number(masa / 1000.0, 'f', 3).replace(".", sep) + " [kg]" : "0.010 [kg]";
  }
  QString kspr_label(const QString& sep) const {
    return kspr_moved ? QString::number(kspr / 100.0, 'f', 2).replace(".", sep) + " [N/m]" : "0.10 [N/m]";
  }
  QString amp_label() const { return amp_moved ? QString::number(amp) + " %" : "0 %"; }
};
