#pragma once
// A label or static text: one line of text in its own font and colour on the window's
// background, its left edge fixed. A label sizes itself to its text; a static text of a given
// width keeps that box. An opaque one hides what lies beneath it.
#include <string>
#include <string_view>

#include "native_types.h"
#include "platform/colors.h"
#include "platform/font.h"

struct LabelStyle {
  TFontSpec font;
  TColor colour = clWindowText;
  bool opaque = false;
  int width = 0;  // 0: sized to the text
};

class TLabel : public native::Label {
 public:
  TLabel(native::Widget* parent, int left, int top, int height, std::string_view caption, const LabelStyle& style);

  std::string Caption() const;
  // A label sized to its text grows or shrinks with it.
  void SetCaption(std::string_view caption);

  // The tooltip shown while the mouse rests on it.
  void SetHint(std::string_view hint);

 private:
  bool sized_to_text_;
};
