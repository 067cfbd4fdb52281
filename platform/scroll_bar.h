#pragma once
// A horizontal scroll bar used as a slider: steps of one position for arrows, Page keys and
// trough clicks, Home and End to the ends, and focus by Tab.
#include <QScrollBar>
#include <QString>
#include <functional>

class TScrollBar : public QScrollBar {
 public:
  TScrollBar(QWidget* parent, int left, int top, int width, int height, int min, int max, int position);

  int Position() const { return value(); }
  void SetPosition(int position) { setValue(position); }

  // The value as a screen reader should say it, with its unit.
  std::function<QString()> AccessibleValue;

 protected:
  // Up and Page Up step left, Down and Page Down right, as on the classic desktop.
  void keyPressEvent(QKeyEvent* event) override;
};
