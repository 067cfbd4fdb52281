#include "late_bound.h"

#include <optional>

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
