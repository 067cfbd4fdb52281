#include "platform/timer.h"

#include <cmath>

#include "platform/message_box.h"
#include "platform/web/page.h"

namespace {
int failing_starts = 0;
}

// One page timeout per tick, set after the tick has run, for when the next one is due. As with
// Qt's precise timers the ticks keep their schedule; one that comes more than an interval late
// sets the schedule afresh from now, so late ticks are not made up. A hidden page's slower
// timeouts slow the run down without losing a tick.
struct TTimer::Clock {
  bool active = false;
  int task = 0;       // the timeout of the next tick, 0 while none is set
  double due = 0;     // when the next tick is due, in page milliseconds
  bool* gone = nullptr;  // set while a tick runs: its handler may destroy the timer

  static void arm(TTimer& timer) {
    Clock& c = *timer.clock_;
    const double wait = std::ceil(c.due - page::now_ms());
    c.task = page::schedule(wait > 0 ? static_cast<int>(wait) : 0, [&timer] { tick(timer); });
  }

  static void tick(TTimer& timer) {
    Clock& c = *timer.clock_;
    c.task = 0;
    bool gone = false;
    c.gone = &gone;
    if (timer.OnTimer) timer.OnTimer();
    if (gone) return;
    c.gone = nullptr;
    // Still on, and not stopped and started again by the handler, which set its own schedule.
    if (!c.active || c.task != 0) return;
    c.due += timer.interval_;
    if (const double now = page::now_ms(); c.due < now) c.due = now + timer.interval_;
    arm(timer);
  }
};

TTimer::TTimer(native::Widget* owner, int interval_ms)
    : owner_(owner), interval_(interval_ms), clock_(std::make_unique<Clock>()) {}

TTimer::~TTimer() {
  if (clock_->gone) *clock_->gone = true;
  page::cancel(clock_->task);
}

bool TTimer::running() const { return clock_->active; }

void TTimer::fail_next_starts(int count) { failing_starts = count; }

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  clock_->active = false;
  page::cancel(clock_->task);
  clock_->task = 0;
  if (!enabled_) return;
  if (failing_starts > 0) {
    --failing_starts;
    show_error_box(owner_, "sprezolin", "Not enough timers available");
    return;
  }
  clock_->active = true;
  clock_->due = page::now_ms() + interval_;
  Clock::arm(*this);
}
