#include "platform/form.h"

#include "platform/web/css.h"
#include "platform/web/page.h"

TForm::TForm(std::string_view caption, int client_width, int client_height, const TFontSpec& font) {
  page::set_title(caption);
  page::set_attribute(handle(), "aria-label", caption);
  client_ = new native::Widget(this, "client");
  page::set_geometry(client_->handle(), 0, 0, client_width, client_height);
  apply_font(client_->handle(), font);
}

void TForm::SetIcon(std::string_view name) { page::set_icon(name); }

// The page centres the window; it is shown once, whole, with its focus where SetFocus put it.
void TForm::Show() { page::show_window(handle()); }

void TForm::SetTabOrder(std::initializer_list<native::Widget*> controls) { set_tab_order(controls); }

// The holder takes the focus from the page's script only (tabindex -1), never by Tab.
void TForm::LendFocus(native::Widget* holder) {
  focus_lender_ = native::Widget::find(page::focused());
  page::set_attribute(holder->handle(), "tabindex", "-1");
  page::focus(holder->handle());
}

void TForm::ReturnFocus() {
  if (focus_lender_) page::focus(focus_lender_->handle());
  focus_lender_ = nullptr;
}
