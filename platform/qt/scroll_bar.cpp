/*
 * Sets up a horizontal scroll bar with a given range and start position, stepping by 1 for both
 * single steps and pages. Qt's valueChanged drives OnChange, so a move by the user and a
 * SetPosition to a different value both reach it.
 */
#include "platform/scroll_bar.h"

#include "platform/qt/accessibility.h"
#include "platform/qt/qt_text.h"

TScrollBar::TScrollBar(native::Widget* parent, int left, int top, int width, int height, int min, int max,
                       int position)
    : native::ScrollBar(parent) {
  install_accessible_controls();
  setGeometry(left, top, width, height);
  setRange(min, max);
  // Follows setRange, because Qt clamps to the current range, 0 to 99 by default. OnChange is
  // connected later, so the start value is not reported.
  setValue(position);
  setSingleStep(1);
  setPageStep(1);
  // Qt's bars invert the keys by default (Right would decrease) and take no focus.
  setInvertedControls(false);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QScrollBar::valueChanged, this, [this] {
    if (OnChange) OnChange();
  });
}

int TScrollBar::Position() const { return value(); }
void TScrollBar::SetPosition(int position) { setValue(position); }
int TScrollBar::Min() const { return minimum(); }
int TScrollBar::Max() const { return maximum(); }
bool TScrollBar::Enabled() const { return isEnabled(); }
void TScrollBar::SetEnabled(bool enabled) { setEnabled(enabled); }
void TScrollBar::SetFocus() { setFocus(); }
void TScrollBar::SetAccessibleName(std::string_view name) { setAccessibleName(to_qstring(name)); }
