/*
 * Builds the native menu bar and its drop-downs and runs a callback when an item is chosen. A menu
 * keeps a list of its items, from which it writes the system's menu afresh; a command registers
 * itself under a new id, which leads back to it when Windows reports that id. Changes to a visible
 * bar are gathered in a shared list until show_changes passes them to the window.
 */
#include "platform/menu.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/access_keys.h"
#include "platform/form.h"
#include "win32_api.h"

namespace native {

namespace {
// Menu commands by id; the ids follow the control ids' range, well apart from them.
std::map<unsigned, MenuCommand*>& commands() {
  static std::map<unsigned, MenuCommand*> all;
  return all;
}
// Counted up and never reused. WM_COMMAND carries an id in 16 bits, so they have to stay within
// 65535.
unsigned next_command_id = 40000;
}  // namespace

Menu::~Menu() = default;

void Menu::add_item(std::uintptr_t id_or_menu, MenuCommand* command, std::string caption, Object* owned) {
  items_.push_back({id_or_menu, command, std::move(caption)});
  owned_.emplace_back(owned);
  show_items();
}

// Windows reads an access key from the '&' before its character (and a caption's own '&'
// doubled); the menu's items are written afresh with or without them.
void Menu::show_items() {
  // These views point into items_, which must stay unchanged until the keys are chosen.
  std::vector<std::string_view> captions(items_.size());
  std::transform(items_.begin(), items_.end(), captions.begin(), [](const Item& item) -> std::string_view {
    return item.caption;
  });
  std::vector<std::optional<AccessKey>> keys(items_.size());
  if (access_keys_) keys = choose_access_keys(captions);
  // RemoveMenu leaves a drop-down's own menu alive, where DeleteMenu would destroy it and the
  // handle appended again below would be dead.
  const auto handle = static_cast<HMENU>(menu_);
  while (GetMenuItemCount(handle) > 0) RemoveMenu(handle, 0, MF_BYPOSITION);
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const Item& item = items_[i];
    const std::wstring text = to_wide(with_access_key_mark(item.caption, keys[i]));
    // An item without a command is a drop-down: it is enabled, and its id_or_menu is the menu
    // handle that MF_POPUP calls for.
    const UINT enabled = item.command && !item.command->is_enabled() ? MF_GRAYED : MF_ENABLED;
    AppendMenuW(handle, MF_STRING | enabled | (item.command ? 0 : MF_POPUP), item.id_or_menu, text.c_str());
  }
  changed(true);
}

void Menu::show_access_keys() {
  access_keys_ = true;
  show_items();
}

namespace {
std::vector<MenuBar*>& changed_bars() {
  static std::vector<MenuBar*> bars;
  return bars;
}
}  // namespace

MenuBar::MenuBar(MainWindow* window) : Menu(CreateMenu()), window_(window) { window->set_menu(this); }

// Otherwise show_changes could meet a bar that no longer exists.
MenuBar::~MenuBar() { std::erase(changed_bars(), this); }

void MenuBar::add_drop_down(Menu& drop_down, std::string caption) {
  add_item(reinterpret_cast<std::uintptr_t>(drop_down.menu()), nullptr, std::move(caption), &drop_down);
}

// A bar not shown yet goes on its window as it is when the window is shown.
void MenuBar::changed(bool captions) {
  if (!IsWindowVisible(window_->window())) return;
  // A caption change stays noted even if an enabling follows it before the next show_changes.
  // pending_ keeps the bar from being listed twice.
  captions_changed_ = captions_changed_ || captions;
  if (!pending_) changed_bars().push_back(this);
  pending_ = true;
}

void MenuBar::show_changes() {
  std::vector<MenuBar*> bars;
  // The list is emptied first and pending_ cleared before the window is told, so a change made
  // meanwhile is listed for the next round.
  bars.swap(changed_bars());
  for (MenuBar* bar : bars) {
    bar->pending_ = false;
    bar->window_->menu_changed(std::exchange(bar->captions_changed_, false));
  }
}

DropDown::DropDown(MenuBar*) : Menu(CreatePopupMenu()) {}

MenuCommand::MenuCommand(Menu* menu, std::string caption) : menu_(menu), id_(next_command_id++) {
  commands()[id_] = this;
  menu->add_item(id_, this, std::move(caption), this);
}

MenuCommand::~MenuCommand() { commands().erase(id_); }

MenuCommand* MenuCommand::find(unsigned id) {
  // Null for an id that no living command has.
  const auto it = commands().find(id);
  return it == commands().end() ? nullptr : it->second;
}

void MenuCommand::show_enabled() {
  // Alters the one item in place, so the menu is not rewritten and its captions count as
  // unchanged.
  EnableMenuItem(static_cast<HMENU>(menu_->menu()), id_, MF_BYCOMMAND | (enabled_ ? MF_ENABLED : MF_GRAYED));
  menu_->changed(false);
}

// Every menu command is a TMenuItem. Windows sends no command for a greyed item.
void MenuCommand::chosen() {
  if (const auto& item = static_cast<TMenuItem&>(*this); item.Enabled() && item.OnClick) item.OnClick();
}

}  // namespace native

TMainMenu::TMainMenu(TForm& form) : native::MenuBar(&form) {}

void TMainMenu::AssignAccessKeys() { show_access_keys(); }

TSubMenu::TSubMenu(TMainMenu& bar, std::string_view caption) : native::DropDown(&bar) {
  bar.add_drop_down(*this, std::string(caption));
}

void TSubMenu::AssignAccessKeys() { show_access_keys(); }

TMenuItem::TMenuItem(TMainMenu& bar, std::string_view caption) : native::MenuCommand(&bar, std::string(caption)) {}

TMenuItem::TMenuItem(TSubMenu& menu, std::string_view caption) : native::MenuCommand(&menu, std::string(caption)) {}

bool TMenuItem::Enabled() const { return enabled_; }

void TMenuItem::SetEnabled(bool enabled) {
  enabled_ = enabled;
  show_enabled();
}
