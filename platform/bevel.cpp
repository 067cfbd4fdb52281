/*
 * Paints an etched line along the bottom of a plain widget.
 */
#include "platform/bevel.h"

#include <QPainter>

#include "platform/qt/qt_color.h"

TBevel::TBevel(QWidget* parent, int left, int top, int width, int height) : QWidget(parent) {
  setGeometry(left, top, width, height);
}

void TBevel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // At height 10 the shadow takes row 8, the highlight row 9.
  p.fillRect(0, height() - 2, width(), 1, to_qcolor(clBtnShadow));
  p.fillRect(0, height() - 1, width(), 1, to_qcolor(clBtnHighlight));
}
