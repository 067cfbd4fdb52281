#pragma once
#include <QScreen>
#include <QWidget>

#include "platform/centring.h"

// Moves a top-level window so that its frame stands centred in the screen's work area.
inline void centre_in_work_area(QWidget& window, const QScreen& screen) {
  const QRect area = screen.availableGeometry();
  const QSize frame = window.frameGeometry().size();
  const Position at = centred({area.x(), area.y(), area.width(), area.height()}, frame.width(), frame.height());
  window.move(at.left, at.top);
}
