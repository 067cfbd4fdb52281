// For the tests under Wine: the static texts that a screen reader finds in the program's main
// window, as MSAA gives them to another process, one a line in UTF-8 ("Masa =" ...), or "none".
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
// clang-format off
#include <windows.h>
#include <initguid.h>  // the GUIDs that oleacc.h declares
#include <oleacc.h>
// clang-format on

#include <cstdio>
#include <string>
#include <vector>

namespace {
void print_line(const wchar_t* text) {
  const int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), n, nullptr, nullptr);
  utf8.back() = '\n';
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
}
}  // namespace

int wmain() {
  const HWND main = FindWindowW(L"Sprezolin.Window", L"Sprezolin");
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  IAccessible* client = nullptr;
  if (!main || FAILED(AccessibleObjectFromWindow(main, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                                 reinterpret_cast<void**>(&client)))) {
    std::puts("none");
    return 0;
  }
  long count = 0;
  client->get_accChildCount(&count);
  std::vector<VARIANT> children(static_cast<std::size_t>(count));
  long got = 0;
  if (count > 0) AccessibleChildren(client, 0, count, children.data(), &got);
  for (long i = 0; i < got; ++i) {
    VARIANT& child = children[static_cast<std::size_t>(i)];
    VARIANT role{};
    BSTR name = nullptr;
    if (child.vt == VT_I4 && SUCCEEDED(client->get_accRole(child, &role)) && role.vt == VT_I4 &&
        role.lVal == ROLE_SYSTEM_STATICTEXT && client->get_accName(child, &name) == S_OK && name)
      print_line(name);
    SysFreeString(name);
    VariantClear(&child);
  }
  client->Release();
  return 0;
}
