#include "platform/image_control.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include "platform/accessibility.h"

TImage::TImage(QWidget* parent, int left, int top, int width, int height) : QWidget(parent) {
  install_accessible_controls();
  setGeometry(left, top, width, height);
  setFixedSize(width, height);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

TBitmap& TImage::picture() {
  if (!bitmap_) {
    bitmap_ = std::make_unique<TBitmap>(width(), height());
    bitmap_->set_change_listener(
        [this](const TRect& r) { changed(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top)); });
  }
  return *bitmap_;
}

// Asks for a repaint of the changed area only, less what is already due to be repainted.
// (QRegion::contains(QRect) tells only whether the two overlap, so it cannot decide this.)
void TImage::changed(const QRect& area) {
  const QRegion fresh = QRegion(area).subtracted(pending_);
  if (fresh.isEmpty()) return;
  pending_ += fresh;
  update(fresh);
}

void TImage::paintEvent(QPaintEvent* event) {
  pending_ -= event->region();
  QPainter p(this);
  if (!bitmap_) {
    p.fillRect(event->rect(), palette().window());
    return;
  }
  const QImage view(reinterpret_cast<const uchar*>(bitmap_->Pixels()), bitmap_->Width(), bitmap_->Height(),
                    bitmap_->Width() * 4, QImage::Format_RGB32);
  p.drawImage(event->rect(), view, event->rect());
}
