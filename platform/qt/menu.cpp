/*
 * Builds the menu bar, its drop-downs and their items, each adding itself to its owner as it is
 * constructed, so the order of construction is the order shown. AssignAccessKeys works on the
 * actions present at the call, so it belongs after the last one is added.
 */
#include "platform/menu.h"

#include "platform/form.h"
#include "platform/qt/access_keys.h"
#include "platform/qt/qt_text.h"

// A screen reader calls the bar and each drop-down by name, as the page does.
TMainMenu::TMainMenu(TForm& form) : native::MenuBar(&form) {
  form.setMenuBar(this);
  setAccessibleName(QStringLiteral("Menu"));
}

void TMainMenu::AssignAccessKeys() { assign_access_keys(actions()); }

TSubMenu::TSubMenu(TMainMenu& bar, std::string_view caption) : native::DropDown(to_qstring(caption), &bar) {
  bar.addMenu(this);
  setAccessibleName(title());
}

void TSubMenu::AssignAccessKeys() { assign_access_keys(actions()); }

namespace {
void run_on_click(TMenuItem& item) {
  // OnClick is looked up at each trigger, so it may be set or replaced after construction, and an
  // empty one does nothing.
  QObject::connect(&item, &QAction::triggered, &item, [&item] {
    if (item.OnClick) item.OnClick();
  });
}
}  // namespace

TMenuItem::TMenuItem(TMainMenu& bar, std::string_view caption) : QAction(to_qstring(caption), &bar) {
  bar.addAction(this);
  run_on_click(*this);
}

TMenuItem::TMenuItem(TSubMenu& menu, std::string_view caption) : QAction(to_qstring(caption), &menu) {
  menu.addAction(this);
  run_on_click(*this);
}

bool TMenuItem::Enabled() const { return isEnabled(); }
void TMenuItem::SetEnabled(bool enabled) { setEnabled(enabled); }
