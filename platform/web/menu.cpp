#include "platform/menu.h"

#include "platform/form.h"
#include "platform/web/page.h"

TMainMenu::TMainMenu(TForm& form) : native::MenuBar(&form) {}

void TMainMenu::AssignAccessKeys() { page::assign_access_keys(handle()); }

TSubMenu::TSubMenu(TMainMenu& bar, std::string_view caption) : native::DropDown(&bar) {
  page::set_text(handle(), caption);
}

void TSubMenu::AssignAccessKeys() { page::assign_access_keys(handle()); }

TMenuItem::TMenuItem(TMainMenu& bar, std::string_view caption) : native::MenuCommand(&bar) {
  page::set_text(handle(), caption);
  bind();
}

TMenuItem::TMenuItem(TSubMenu& menu, std::string_view caption) : native::MenuCommand(&menu) {
  page::set_text(handle(), caption);
  bind();
}

// The page sends the choice of this command to events.cpp, which runs OnClick while it is enabled.
void TMenuItem::bind() {}

bool TMenuItem::Enabled() const { return enabled_; }

void TMenuItem::SetEnabled(bool enabled) {
  enabled_ = enabled;
  page::set_enabled(handle(), enabled);
}
