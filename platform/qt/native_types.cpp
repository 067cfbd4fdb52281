#include "native_types.h"

#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

#include "platform/bitmap.h"
#include "platform/qt/qt_color.h"

namespace native {

namespace {
bool is_enter(const QKeyEvent* event) { return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter; }
}  // namespace

void Memo::keyPressEvent(QKeyEvent* event) {
  if (is_enter(event)) {
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void RichEdit::keyPressEvent(QKeyEvent* event) {
  if (is_enter(event)) {
    event->accept();
    return;
  }
  QTextEdit::keyPressEvent(event);
}

void Bevel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(0, height() - 2, width(), 1, to_qcolor(clBtnShadow));
  p.fillRect(0, height() - 1, width(), 1, to_qcolor(clBtnHighlight));
}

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
  // Rectangle by rectangle: into a rectangular clip Qt copies the picture row by row, into a region
  // (a legend's static text over the plots cuts one) it blends span by span, handing the rows of a
  // tall picture to worker threads it starts for that.
  for (const QRect& r : event->region()) {
    p.setClipRect(r);
    p.drawImage(r, view, r);
  }
}

}  // namespace native
