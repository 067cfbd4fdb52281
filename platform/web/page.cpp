#include "platform/web/page.h"

#include <map>
#include <utility>

#include "platform/web/batch.h"

namespace page {

namespace {

double event_now = 0;
int event_focused = 0;

// The tasks waiting for their time, by id.
std::map<int, std::function<void()>>& scheduled() {
  static std::map<int, std::function<void()>> tasks;
  return tasks;
}

}  // namespace

void begin_event(double now, int focused) {
  event_now = now;
  event_focused = focused;
  batch::clear();
}

std::int32_t end_event() { return batch::finish(); }

double now_ms() { return event_now; }
int focused() { return event_focused; }

// The page counts the time from when the event came, as the program does, not from when it
// applies the batch.
int schedule(int ms, std::function<void()> task) {
  static int next_id = 0;
  const int id = ++next_id;
  scheduled()[id] = std::move(task);
  schedule_task(id, event_now + ms);
  return id;
}

void cancel(int id) {
  if (scheduled().erase(id) > 0) cancel_task(id);
}

void cancel_all() {
  for (const auto& entry : scheduled()) cancel_task(entry.first);
  scheduled().clear();
}

void run_scheduled(int id) {
  const auto it = scheduled().find(id);
  if (it == scheduled().end()) return;
  // The task may schedule or cancel others: it leaves the table before it runs.
  const std::function<void()> task = std::move(it->second);
  scheduled().erase(it);
  task();
}

}  // namespace page
