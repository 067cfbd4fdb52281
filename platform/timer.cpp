// What the timer does on every toolkit: its schedule, its ticks and the box for a timer that
// cannot be had.
#include "platform/timer.h"

#include "platform/message_box.h"

namespace {
int failing_starts = 0;
}  // namespace

void TTimer::fail_next_starts(int count) { failing_starts = count; }

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  running_ = false;
  clear_alarm();
  if (!enabled_) return;
  const double now = now_ms();
  schedule_.start(now);
  arm(now);
}

// The next tick is set before this one runs, so that the handler, which may stop the timer or
// start it afresh, has the last word.
void TTimer::tick() {
  const double now = now_ms();
  schedule_.ticked(now);
  arm(now);
  if (OnTimer) OnTimer();
}

// The box is the component library's, captioned with the program's title.
void TTimer::arm(double now) {
  const bool refused = failing_starts > 0;
  if (refused) --failing_starts;
  running_ = !refused && set_alarm(schedule_.wait(now));
  if (!running_) show_error_box(owner_, "Sprezolin", "Not enough timers available");
}
