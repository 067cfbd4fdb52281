/*
 * Loads comctl32 and oleaut32 on first use and hands out their functions as complete sets. Each
 * outcome, failure included, is kept in a static, so later calls cost no loading. The libraries
 * are not freed here, which keeps the pointers valid.
 */
#include "late_bound.h"

#include <optional>

const CommonControls* common_controls() {
  static const std::optional<CommonControls> loaded = []() -> std::optional<CommonControls> {
    const HMODULE library = LoadLibraryW(L"comctl32.dll");
    BOOL(WINAPI * initialise)(const INITCOMMONCONTROLSEX*) = nullptr;
    CommonControls c{};
    find(initialise, library, "InitCommonControlsEx");
    find(c.subclass, library, "SetWindowSubclass");
    find(c.remove_subclass, library, "RemoveWindowSubclass");
    find(c.default_procedure, library, "DefSubclassProc");
    // One missing function counts as no library at all, so a caller tests the returned pointer
    // once and not its members.
    if (!initialise || !c.subclass || !c.remove_subclass || !c.default_procedure) return std::nullopt;
    // The tooltips' class among them.
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    initialise(&classes);
    return c;
  }();
  return loaded ? &*loaded : nullptr;
}

const AutomationStrings* automation_strings() {
  static const std::optional<AutomationStrings> loaded = []() -> std::optional<AutomationStrings> {
    const HMODULE library = LoadLibraryW(L"oleaut32.dll");
    AutomationStrings s{};
    find(s.make, library, "SysAllocString");
    find(s.free, library, "SysFreeString");
    find(s.clear, library, "VariantClear");
    if (!s.make || !s.free || !s.clear) return std::nullopt;
    return s;
  }();
  return loaded ? &*loaded : nullptr;
}
