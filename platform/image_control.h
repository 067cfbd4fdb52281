#pragma once
// An image control: owns a bitmap of its own size, created the first time anything is drawn on
// it, and repaints from that bitmap only the area the last drawing changed.
#include <QRegion>
#include <QWidget>
#include <memory>

#include "platform/bitmap.h"

class TImage : public QWidget {
 public:
  TImage(QWidget* parent, int left, int top, int width, int height);

  TCanvas& Canvas() { return picture().Canvas(); }
  TBitmap& picture();
  bool has_picture() const { return bitmap_ != nullptr; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void changed(const QRect& area);

  std::unique_ptr<TBitmap> bitmap_;
  QRegion pending_;  // already asked to be repainted and not painted since
};
