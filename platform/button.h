#pragma once
// A push button with its own font; the default button also answers Enter.
#include <functional>
#include <string_view>

#include "native_types.h"
#include "platform/font.h"

class TButton : public native::Button {
 public:
  TButton(native::Widget* parent, int left, int top, int width, int height, std::string_view caption,
          const TFontSpec& font);

  void SetDefault(bool is_default);
  void SetFocus();

  std::function<void()> OnClick;
};
