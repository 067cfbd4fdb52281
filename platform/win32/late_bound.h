#pragma once
// Functions of system libraries that the program loads only once it needs them, so that a start
// with no screen reader loads none of them, and a system that lacks one still starts.
// clang-format off
#include "win32_api.h"
#include <oleauto.h>
#include <commctrl.h>
// clang-format on

// The function of that name in the library, or none (no library, or a system without it).
template <class Function>
void find(Function& function, HMODULE library, const char* name) {
  // Through void (*)(), which converts to any function pointer type without a warning.
  function = library ? reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)))
                     : nullptr;
}

// The common controls (comctl32, version 6 by the program's manifest), loaded by the first
// tooltip or text box: the main window has neither, and loading the library with its classes
// costs the start a few milliseconds under Wine. None where comctl32 cannot be loaded.
struct CommonControls {
  BOOL(WINAPI* subclass)(HWND, SUBCLASSPROC, UINT_PTR, DWORD_PTR);
  BOOL(WINAPI* remove_subclass)(HWND, SUBCLASSPROC, UINT_PTR);
  LRESULT(WINAPI* default_procedure)(HWND, UINT, WPARAM, LPARAM);
};
const CommonControls* common_controls();

// The strings and variants of COM automation (oleaut32), as screen readers are handed them.
struct AutomationStrings {
  BSTR(WINAPI* make)(const OLECHAR*);
  void(WINAPI* free)(BSTR);
  HRESULT(WINAPI* clear)(VARIANTARG*);
};
// None where oleaut32 cannot be loaded.
const AutomationStrings* automation_strings();
