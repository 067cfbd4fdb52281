#pragma once
// What the C++ side asks of the page: the calls of the seam's one table (page_calls.h, written
// from platform/web/page_calls.txt), which an event writes into its batch and the page applies
// when the event returns, and what the program keeps on its side of them: the event's clock and
// focus, which the page gives with every event, and the tasks it has the page run later. The
// page's events reach the program through the module's exports (page_calls.cpp) and its handlers
// (events.cpp). Elements are named by their widget's handle.
#include <cstdint>
#include <functional>

#include "page_calls.h"

namespace page {

// Called by each export before its handler: what the page gives with every event.
void begin_event(double now, int focused);
// Called by each export after its handler: the address of the event's batch, for the page.
std::int32_t end_event();

// The page's clock when the event came, in milliseconds.
double now_ms();
// The handle of the element that had the keyboard focus when the event came, or 0.
int focused();

// Runs `task` once, `ms` milliseconds from now, in an event of its own. Returns an id for cancel.
int schedule(int ms, std::function<void()> task);
void cancel(int id);
// Takes back every task not yet run.
void cancel_all();
// Runs the task that `id` names, if it is still due (called when its time has come).
void run_scheduled(int id);

}  // namespace page
