#pragma once
// The program's main window: a caption, a fixed client area with the window's font and the
// button-face background, a menu bar above it, the system menu, minimise and close boxes. It is
// centred in the screen's work area when first shown.
#include <initializer_list>
#include <string_view>

#include "native_types.h"
#include "platform/font.h"
#include "platform/object.h"

class TForm : public native::MainWindow {
 public:
  TForm(std::string_view caption, int client_width, int client_height, const TFontSpec& font);

  // Where the window's controls are placed.
  native::Widget* Client() { return client_; }

  // The program's icon, from the pictures named `name` among the resources.
  void SetIcon(std::string_view name);

  void Show();

  // The keyboard focus moves through these in this order.
  void SetTabOrder(std::initializer_list<native::Widget*> controls);

  // Gives the keyboard focus to `holder`, which need not be in the tab order, and keeps the
  // control that had it; ReturnFocus gives it back to that control.
  void LendFocus(native::Widget* holder);
  void ReturnFocus();

 private:
  native::Widget* client_;
  native::Widget* focus_lender_ = nullptr;
};
