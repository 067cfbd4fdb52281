// The timer's alarm on Windows: a timer of the owner's window, and the steady clock. Its ticks
// come through whatever message loop runs, a modal window's and a message box's among them.
#include "platform/timer.h"

#include <chrono>

#include "win32_api.h"

struct TTimer::Alarm {
  TTimer* timer;
  HWND window;
  int period = 0;  // of the system's timer, while one is set

  // What the tick drew is shown at once, also while a message box's or a menu's own loop runs.
  static void CALLBACK fire(HWND, UINT, UINT_PTR id, DWORD) {
    reinterpret_cast<Alarm*>(id)->timer->tick();
    native::show_changes();
  }
};

TTimer::TTimer(native::Widget* owner, int interval_ms)
    : owner_(owner),
      interval_(interval_ms),
      schedule_(interval_ms),
      alarm_(std::make_unique<Alarm>(Alarm{this, owner->top_level().window()})) {}

TTimer::~TTimer() { clear_alarm(); }

double TTimer::now_ms() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A system timer at the interval keeps the schedule's pace by itself: Windows (and Wine) make it
// due again one period after it was due, or one period from its tick when that came later. Once
// one runs it is left to run, where setting it again for each tick's wait would cost a call to
// the system a tick; the waits after a start are the interval, which sets it.
bool TTimer::set_alarm(int ms) {
  if (alarm_->period == interval_) return true;
  if (SetTimer(alarm_->window, reinterpret_cast<UINT_PTR>(alarm_.get()), static_cast<UINT>(ms), Alarm::fire) == 0)
    return false;
  alarm_->period = ms;
  return true;
}

void TTimer::clear_alarm() {
  KillTimer(alarm_->window, reinterpret_cast<UINT_PTR>(alarm_.get()));
  alarm_->period = 0;
}
