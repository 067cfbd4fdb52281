#include "platform/timer.h"

#include <QCoreApplication>

#include "platform/message_box.h"

namespace {
int failing_starts = 0;
}

TTimer::TTimer(QWidget* owner, int interval_ms) : owner_(owner) {
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setInterval(interval_ms);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    if (OnTimer) OnTimer();
  });
}

void TTimer::fail_next_starts(int count) { failing_starts = count; }

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  timer_.stop();
  if (!enabled_) return;
  if (failing_starts > 0) {
    --failing_starts;
  } else {
    timer_.start();
    if (timer_.isActive()) return;
  }
  show_error_box(owner_, QCoreApplication::applicationName(), QStringLiteral("Not enough timers available"));
}
