#include "platform/timer.h"

#include <QCoreApplication>
#include <QTimer>

#include "platform/message_box.h"
#include "platform/qt/qt_text.h"

namespace {
int failing_starts = 0;
}

struct TTimer::Clock {
  QTimer timer;
};

TTimer::TTimer(native::Widget* owner, int interval_ms)
    : owner_(owner), interval_(interval_ms), clock_(std::make_unique<Clock>()) {
  clock_->timer.setTimerType(Qt::PreciseTimer);
  clock_->timer.setInterval(interval_ms);
  QObject::connect(&clock_->timer, &QTimer::timeout, [this] {
    if (OnTimer) OnTimer();
  });
}

TTimer::~TTimer() = default;

bool TTimer::running() const { return clock_->timer.isActive(); }

void TTimer::fail_next_starts(int count) { failing_starts = count; }

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  clock_->timer.stop();
  if (!enabled_) return;
  if (failing_starts > 0) {
    --failing_starts;
  } else {
    clock_->timer.start();
    if (clock_->timer.isActive()) return;
  }
  show_error_box(owner_, to_utf8(QCoreApplication::applicationName()), "Not enough timers available");
}
