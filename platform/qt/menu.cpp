#include "platform/menu.h"

#include "platform/form.h"
#include "platform/qt/access_keys.h"
#include "platform/qt/qt_text.h"

TMainMenu::TMainMenu(TForm& form) : QMenuBar(&form) { form.setMenuBar(this); }

void TMainMenu::AssignAccessKeys() { assign_access_keys(actions()); }

TSubMenu::TSubMenu(TMainMenu& bar, std::string_view caption) : QMenu(to_qstring(caption), &bar) {
  bar.addMenu(this);
}

void TSubMenu::AssignAccessKeys() { assign_access_keys(actions()); }

TMenuItem::TMenuItem(TMainMenu& bar, std::string_view caption) : QAction(to_qstring(caption), &bar) {
  bar.addAction(this);
  bind();
}

TMenuItem::TMenuItem(TSubMenu& menu, std::string_view caption) : QAction(to_qstring(caption), &menu) {
  menu.addAction(this);
  bind();
}

void TMenuItem::bind() {
  connect(this, &QAction::triggered, this, [this] {
    if (OnClick) OnClick();
  });
}

bool TMenuItem::Enabled() const { return isEnabled(); }
void TMenuItem::SetEnabled(bool enabled) { setEnabled(enabled); }
