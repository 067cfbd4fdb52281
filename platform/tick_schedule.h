#pragma once
// When a timer's next tick is due, worked out from the clock readings it is given (milliseconds
// of any steady clock). The ticks keep their pace: each is due one interval after the one before
// it was due, so a tick that came a little late does not put the next ones off. A tick that
// comes more than an interval late sets the schedule afresh from the moment it came, so the ticks
// it was late by are not made up; and there is only ever one next tick, so at most one is
// pending.
class TickSchedule {
 public:
  explicit TickSchedule(int interval_ms) : interval_(interval_ms) {}

  // The timer starts at `now`: its first tick comes one interval later.
  void start(double now) { due_ = now + interval_; }
  // The tick that was due came at `now`.
  void ticked(double now);
  // How long to wait from `now` for the next tick, in whole milliseconds, never early: 0 when it
  // is due already.
  int wait(double now) const;

  double due() const { return due_; }

 private:
  int interval_;
  double due_ = 0;
};
