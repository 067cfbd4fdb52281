/*
 * Sets up Qt's scroll bar as a slider and handles Up, Down and the Page keys itself; other keys go
 * on to QScrollBar.
 */
#include "platform/scroll_bar.h"

#include <QKeyEvent>

#include "platform/accessibility.h"

TScrollBar::TScrollBar(QWidget* parent, int left, int top, int width, int height, int min, int max, int position)
    : QScrollBar(Qt::Horizontal, parent) {
  install_accessible_controls();
  setGeometry(left, top, width, height);
  setRange(min, max);
  // The range must come first: setValue clamps to it, and Qt's initial 0 to 99 would cut a
  // position of 150 to 99.
  setValue(position);
  setSingleStep(1);
  setPageStep(1);
  // Qt's bars invert the keys by default (Right would decrease) and take no focus.
  setInvertedControls(false);
  setFocusPolicy(Qt::StrongFocus);
}

// With the controls not inverted, Qt would make Up and Page Up increase the value, so these four
// keys are mapped here.
void TScrollBar::keyPressEvent(QKeyEvent* event) {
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
