#pragma once
// A timer with an enabled flag: enabling a running timer keeps its schedule, enabling a stopped
// one brings the first tick a full interval later. Late ticks are not made up. When the platform
// cannot start it, an error box says so and no tick comes until it is disabled and enabled again.
#include <QTimer>
#include <functional>

class QWidget;

class TTimer {
 public:
  TTimer(QWidget* owner, int interval_ms);

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  int Interval() const { return timer_.interval(); }
  bool running() const { return timer_.isActive(); }

  std::function<void()> OnTimer;

  // Makes the next `count` starts fail, as when the system has no timers left.
  static void fail_next_starts(int count);

 private:
  QWidget* owner_;
  QTimer timer_;
  bool enabled_ = false;
};
