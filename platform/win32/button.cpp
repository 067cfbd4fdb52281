#include "platform/button.h"

#include "win32_api.h"

// Every button is a TButton.
std::optional<std::intptr_t> native::Button::handle(const Message& m) {
  if (m.id != WM_COMMAND || HIWORD(m.wparam) != BN_CLICKED) return std::nullopt;
  if (const auto& button = static_cast<TButton&>(*this); button.OnClick) button.OnClick();
  return 0;
}

TButton::TButton(native::Widget* parent, int left, int top, int width, int height, std::string_view caption,
                 const TFontSpec& font)
    : native::Button(parent) {
  set_font(font);
  set_geometry(left, top, width, height);
  create(L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0, to_wide(caption).c_str());
}

// The dialog manager presses the window's default button for Enter (DM_GETDEFID, dialog.cpp).
void TButton::SetDefault(bool is_default) {
  default_ = is_default;
  SendMessageW(window(), BM_SETSTYLE, is_default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

void TButton::SetFocus() { take_focus(); }
