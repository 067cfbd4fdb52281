#include "platform/button.h"

#include "platform/web/css.h"
#include "platform/web/page.h"

TButton::TButton(native::Widget* parent, int left, int top, int width, int height, std::string_view caption,
                 const TFontSpec& font)
    : native::Button(parent) {
  set_geometry(left, top, width, height);
  apply_font(handle(), font);
  page::set_text(handle(), caption);
}

// The page presses the default button of the window on top for Enter.
void TButton::SetDefault(bool is_default) { page::set_attribute(handle(), "data-default", is_default ? "1" : ""); }

void TButton::SetFocus() { page::focus(handle()); }

// Every button of the page is a TButton.
void native::Button::clicked() {
  if (const auto& button = static_cast<TButton&>(*this); button.OnClick) button.OnClick();
}
