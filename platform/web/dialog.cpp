#include "platform/dialog.h"

#include "platform/web/css.h"
#include "platform/web/page.h"

TDialog::TDialog(native::Widget* owner, std::string_view caption, int client_width, int client_height,
                 const TFontSpec& font)
    : native::Dialog(owner) {
  page::set_attribute(handle(), "aria-label", caption);
  page::set_text(handle(), caption);
  set_geometry(0, 0, client_width, client_height);
  apply_font(handle(), font);
}

void TDialog::SetTabOrder(std::initializer_list<native::Widget*> controls) { set_tab_order(controls); }

void TDialog::SetModalResult(int) { close(); }

// Every dialog of the page is a TDialog; its close box closes it as a result of 0 would.
void native::Dialog::close_box() {
  if (is_open()) static_cast<TDialog&>(*this).SetModalResult(0);
}

// Returns at once; `closed` runs in a task of its own once the window has closed.
void run_modal(TDialog& window, std::function<void()> closed) {
  window.open_modal(std::move(closed));
  if (window.OnShow) window.OnShow();
}
