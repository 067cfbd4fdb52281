#pragma once
#include <QWidget>
#include <initializer_list>

// The keyboard focus moves through these in this order.
inline void chain_tab_order(std::initializer_list<QWidget*> controls) {
  QWidget* previous = nullptr;
  for (QWidget* w : controls) {
    if (previous) QWidget::setTabOrder(previous, w);
    previous = w;
  }
}
