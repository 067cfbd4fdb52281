#include "native_types.h"

#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

#include "platform/bitmap.h"

namespace native {

void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange && OnSettingChange) OnSettingChange();
  QMainWindow::changeEvent(event);
}

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}

void ScrollBar::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
      triggerAction(SliderSingleStepSub);
      break;
    case Qt::Key_Down:
      triggerAction(SliderSingleStepAdd);
      break;
    case Qt::Key_PageUp:
      triggerAction(SliderPageStepSub);
      break;
    case Qt::Key_PageDown:
      triggerAction(SliderPageStepAdd);
      break;
    default:
      QScrollBar::keyPressEvent(event);
      return;
  }
  event->accept();
}

Image::Image(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

// (QRegion::contains(QRect) tells only whether the two overlap, so it cannot decide this.)
void Image::changed(int left, int top, int right, int bottom) {
  const QRegion fresh = QRegion(left, top, right - left, bottom - top).subtracted(pending_);
  if (fresh.isEmpty()) return;
  pending_ += fresh;
  update(fresh);
}

void Image::paintEvent(QPaintEvent* event) {
  pending_ -= event->region();
  QPainter p(this);
  const TBitmap* bitmap = shown();
  if (!bitmap) {
    p.fillRect(event->rect(), palette().window());
    return;
  }
  const QImage view(reinterpret_cast<const uchar*>(bitmap->Pixels()), bitmap->Width(), bitmap->Height(),
                    bitmap->Width() * 4, QImage::Format_RGB32);
  p.drawImage(event->rect(), view, event->rect());
}

}  // namespace native
