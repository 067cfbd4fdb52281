// For the tests under Wine, which cannot ask the program itself: the control of the program that
// has the keyboard focus, as its window class and its top-left corner in its window's client area
// ("ScrollBar 48 40"), and for a text box its caret or its selection ("RichEdit50W 64 104 caret 0",
// "Edit 72 128 selection 0-620"); or "none".
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdio>
#include <cwchar>

int wmain() {
  const HWND main = FindWindowW(L"Sprezolin.Window", L"Sprezolin");
  GUITHREADINFO input{};
  input.cbSize = sizeof input;
  if (!main || !GetGUIThreadInfo(GetWindowThreadProcessId(main, nullptr), &input) || !input.hwndFocus) {
    std::puts("none");
    return 0;
  }
  const HWND focus = input.hwndFocus;
  wchar_t kind[64] = L"";
  GetClassNameW(focus, kind, 64);
  RECT box{};
  GetWindowRect(focus, &box);
  POINT corner{box.left, box.top};
  ScreenToClient(GetAncestor(focus, GA_ROOT), &corner);
  std::printf("%ls %ld %ld", kind, corner.x, corner.y);
  if (std::wcsstr(kind, L"EDIT") || std::wcsstr(kind, L"Edit")) {
    const auto selection = static_cast<DWORD>(SendMessageW(focus, EM_GETSEL, 0, 0));  // our texts are short
    if (LOWORD(selection) == HIWORD(selection))
      std::printf(" caret %u", LOWORD(selection));
    else
      std::printf(" selection %u-%u", LOWORD(selection), HIWORD(selection));
  }
  std::puts("");
  return 0;
}
