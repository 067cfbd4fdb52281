// The timer's rule, from clock readings: no real clock, so no machine's speed comes into it.
#include "platform/tick_schedule.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Readings {
  const char* name;
  double start;
  std::vector<double> ticks;  // when each tick came
  std::vector<double> due;    // when the next one is due after each of them
};

}  // namespace

TEST(TickSchedule, KeepsItsPaceAndStartsAfreshAfterATickMoreThanAnIntervalLate) {
  const std::vector<Readings> runs = {
      {"on time", 0, {30, 60, 90}, {60, 90, 120}},
      {"a little late, the pace kept", 0, {31, 65, 119}, {60, 90, 120}},
      {"an interval late, the next due at once", 0, {60, 60.5}, {60, 90}},
      {"more than an interval late, afresh", 0, {60.25, 90.25}, {90.25, 120.25}},
      {"a long hold-up is not made up", 0, {330, 360}, {360, 390}},
      {"started later", 1000.5, {1030.5, 1075}, {1060.5, 1090.5}},
  };
  for (const Readings& run : runs) {
    SCOPED_TRACE(run.name);
    TickSchedule schedule(30);
    schedule.start(run.start);
    EXPECT_EQ(schedule.due(), run.start + 30);
    for (std::size_t i = 0; i < run.ticks.size(); ++i) {
      schedule.ticked(run.ticks[i]);
      EXPECT_EQ(schedule.due(), run.due[i]) << "after the tick at " << run.ticks[i];
    }
  }
}

// Whole milliseconds for the toolkits' timers, rounded up so that no tick comes early.
TEST(TickSchedule, WaitsWholeMillisecondsAndNeverLessThanNothing) {
  TickSchedule schedule(30);
  schedule.start(0);
  for (const auto& [now, wait] : std::vector<std::pair<double, int>>{
           {0, 30}, {0.25, 30}, {29.5, 1}, {30, 0}, {45, 0}}) {
    EXPECT_EQ(schedule.wait(now), wait) << "at " << now;
  }
}
