#pragma once
// A read-only multi-line text box with a sunken border: stored lines, each shown on a line of
// its own and wrapped at the box's width, no scroll bars. Its text can be selected and copied,
// not changed. Enter stays in the box, so that it does not reach the window's default button.
#include <initializer_list>
#include <string_view>

#include "native_types.h"
#include "platform/colors.h"
#include "platform/font.h"

class TMemo : public native::Memo {
 public:
  TMemo(native::Widget* parent, int left, int top, int width, int height, std::initializer_list<const char*> lines,
        const TFontSpec& font, TColor background);

  // What a screen reader calls the box.
  void SetAccessibleName(std::string_view name);
};
