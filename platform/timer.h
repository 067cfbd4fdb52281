#pragma once
// A timer with an enabled flag: enabling a running timer keeps its schedule, enabling a stopped
// one brings the first tick a full interval later. Late ticks are not made up. When the platform
// cannot start it, an error box says so and no tick comes until it is disabled and enabled again.
#include <functional>
#include <memory>

#include "native_types.h"

class TTimer {
 public:
  TTimer(native::Widget* owner, int interval_ms);
  ~TTimer();
  TTimer(const TTimer&) = delete;
  TTimer& operator=(const TTimer&) = delete;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  int Interval() const { return interval_; }
  bool running() const;

  std::function<void()> OnTimer;

  // Makes the next `count` starts fail, as when the system has no timers left.
  static void fail_next_starts(int count);

 private:
  struct Clock;
  native::Widget* owner_;
  int interval_;
  bool enabled_ = false;
  std::unique_ptr<Clock> clock_;
};
