/*
 * Moves a due time on tick by tick and turns it into a wait.
 */
#include "platform/tick_schedule.h"

#include <cmath>

void TickSchedule::ticked(double now) {
  due_ += interval_;
  // Interval 100, due 1000: a tick at 1030 leaves 1100, one at 1250 gives 1350.
  if (due_ < now) due_ = now + interval_;
}

int TickSchedule::wait(double now) const {
  const double wait = std::ceil(due_ - now);
  return wait > 0 ? static_cast<int>(wait) : 0;
}
