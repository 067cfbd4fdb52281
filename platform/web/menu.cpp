#include "platform/menu.h"

#include "platform/form.h"
#include "platform/web/page.h"

TMainMenu::TMainMenu(TForm& form) : native::MenuBar(&form) {}

void TMainMenu::AssignAccessKeys() { show_access_keys(); }

TSubMenu::TSubMenu(TMainMenu& bar, std::string_view caption) : native::DropDown(&bar) {
  page::set_text(handle(), caption);
  bar.add_item(handle(), caption);
}

void TSubMenu::AssignAccessKeys() { show_access_keys(); }

TMenuItem::TMenuItem(TMainMenu& bar, std::string_view caption) : native::MenuCommand(&bar) {
  page::set_text(handle(), caption);
  bar.add_item(handle(), caption);
}

TMenuItem::TMenuItem(TSubMenu& menu, std::string_view caption) : native::MenuCommand(&menu) {
  page::set_text(handle(), caption);
  menu.add_item(handle(), caption);
}

// The page sends the choice of a command here (events.cpp), of an enabled one alone (it has the
// enabled state to show it, and checks it); every menu command is a TMenuItem.
void native::MenuCommand::clicked() {
  if (const auto& item = static_cast<TMenuItem&>(*this); item.OnClick) item.OnClick();
}

bool TMenuItem::Enabled() const { return enabled_; }

void TMenuItem::SetEnabled(bool enabled) {
  enabled_ = enabled;
  page::set_enabled(handle(), enabled);
}
