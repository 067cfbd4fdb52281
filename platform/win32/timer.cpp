// The timer's alarm on Windows: a timer of the owner's window, set again after each tick for
// when the schedule says, and read by the steady clock. Its ticks come through whatever message
// loop runs, a modal window's and a message box's among them.
#include "platform/timer.h"

#include <chrono>

#include "win32_api.h"

struct TTimer::Alarm {
  TTimer* timer;
  HWND window;

  // Each alarm goes once: the next is set from the tick itself.
  static void CALLBACK fire(HWND window, UINT, UINT_PTR id, DWORD) {
    KillTimer(window, id);
    reinterpret_cast<Alarm*>(id)->timer->tick();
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

bool TTimer::set_alarm(int ms) {
  return SetTimer(alarm_->window, reinterpret_cast<UINT_PTR>(alarm_.get()), static_cast<UINT>(ms), Alarm::fire) != 0;
}

void TTimer::clear_alarm() { KillTimer(alarm_->window, reinterpret_cast<UINT_PTR>(alarm_.get())); }
