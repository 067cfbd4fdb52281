// The timer's alarm in the browser: one page timeout per tick, set for when the schedule says,
// and read by the page's clock, which comes with every event. A hidden page's slower timeouts slow the run down without losing
// a tick.
#include "platform/timer.h"
#include "platform/web/page.h"

struct TTimer::Alarm {
  int task = 0;  // the timeout of the next tick, 0 while none is set
};

TTimer::TTimer(native::Widget* owner, int interval_ms)
    : owner_(owner), interval_(interval_ms), schedule_(interval_ms), alarm_(std::make_unique<Alarm>()) {}

TTimer::~TTimer() { page::cancel(alarm_->task); }

double TTimer::now_ms() { return page::now_ms(); }

bool TTimer::set_alarm(int ms) {
  alarm_->task = page::schedule(ms, [this] {
    alarm_->task = 0;
    tick();
  });
  return true;
}

void TTimer::clear_alarm() {
  page::cancel(alarm_->task);
  alarm_->task = 0;
}
