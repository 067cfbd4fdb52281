#pragma once
// A main menu: commands straight on the menu bar, and drop-downs with commands of their own.
// Each menu gives its items access keys itself, in order the first letter or digit of the
// caption that no earlier item of that menu has taken.
#include <functional>
#include <string_view>

#include "native_types.h"

class TForm;

class TMainMenu : public native::MenuBar {
 public:
  explicit TMainMenu(TForm& form);
  void AssignAccessKeys();
};

class TSubMenu : public native::DropDown {
 public:
  TSubMenu(TMainMenu& bar, std::string_view caption);
  void AssignAccessKeys();
};

class TMenuItem : public native::MenuCommand {
 public:
  TMenuItem(TMainMenu& bar, std::string_view caption);
  TMenuItem(TSubMenu& menu, std::string_view caption);

  bool Enabled() const;
  void SetEnabled(bool enabled);

  std::function<void()> OnClick;
};
