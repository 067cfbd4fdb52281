#pragma once
// A timer with an enabled flag: enabling a running timer keeps its schedule, enabling a stopped
// one brings the first tick a full interval later. Late ticks are not made up (tick_schedule.h).
// When the system cannot give it a timer, an error box says so and no tick comes until it is
// disabled and enabled again.
#include <functional>
#include <memory>

#include "native_types.h"
#include "platform/tick_schedule.h"

class TTimer {
 public:
  TTimer(native::Widget* owner, int interval_ms);
  ~TTimer();
  TTimer(const TTimer&) = delete;
  TTimer& operator=(const TTimer&) = delete;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  int Interval() const { return interval_; }
  bool running() const { return running_; }

  std::function<void()> OnTimer;

  // Makes the next `count` timers asked of the system fail, as when it has none left.
  static void fail_next_starts(int count);

 private:
  // Each toolkit's own (platform/qt/timer.cpp, platform/web/timer.cpp): a one-shot alarm of its
  // event loop that calls tick(), and the clock the alarm keeps time by.
  struct Alarm;
  static double now_ms();
  // False when the system has no timer to give.
  bool set_alarm(int ms);
  void clear_alarm();

  // The same on every toolkit (platform/timer.cpp).
  void tick();
  void arm(double now);

  native::Widget* owner_;
  int interval_;
  bool enabled_ = false;
  bool running_ = false;
  TickSchedule schedule_;
  std::unique_ptr<Alarm> alarm_;
};
