#pragma once
// A horizontal scroll bar used as a slider: steps of one position for arrows, Page keys and
// trough clicks, Home and End to the ends, and focus by Tab. Every change of position, by the
// user or by SetPosition, runs OnChange at once.
#include <functional>
#include <string>
#include <string_view>

#include "native_types.h"

class TScrollBar : public native::ScrollBar {
 public:
  TScrollBar(native::Widget* parent, int left, int top, int width, int height, int min, int max, int position);

  int Position() const;
  void SetPosition(int position);
  int Min() const;
  int Max() const;

  bool Enabled() const;
  void SetEnabled(bool enabled);
  void SetFocus();

  std::function<void()> OnChange;

  // What a screen reader says: the slider's name, and its value with its unit.
  void SetAccessibleName(std::string_view name);
  std::function<std::string()> AccessibleValue;
  // What one position is worth in that unit, for tools that read the value as a number.
  double AccessibleScale = 1;
};
