// The timer's alarm on the desktop: a single-shot precise QTimer, set again after each tick for
// when the schedule says, and read by the steady clock that Qt's timers keep time by.
#include "platform/timer.h"

#include <QTimer>
#include <chrono>

struct TTimer::Alarm {
  QTimer timer;
};

TTimer::TTimer(native::Widget* owner, int interval_ms)
    : owner_(owner), interval_(interval_ms), schedule_(interval_ms), alarm_(std::make_unique<Alarm>()) {
  alarm_->timer.setTimerType(Qt::PreciseTimer);
  alarm_->timer.setSingleShot(true);
  QObject::connect(&alarm_->timer, &QTimer::timeout, [this] { tick(); });
}

TTimer::~TTimer() = default;

double TTimer::now_ms() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool TTimer::set_alarm(int ms) {
  alarm_->timer.start(ms);
  return alarm_->timer.isActive();
}

void TTimer::clear_alarm() { alarm_->timer.stop(); }
