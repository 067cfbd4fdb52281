#include "text_box.h"

// clang-format off
#include <commctrl.h>  // after windows.h
// clang-format on

namespace {

// What the box answers the dialog manager, which asks with the key on its way.
LRESULT CALLBACK as_tab_stop(HWND box, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id, DWORD_PTR) {
  if (message == WM_NCDESTROY) RemoveWindowSubclass(box, as_tab_stop, id);
  LRESULT answer = DefSubclassProc(box, message, wparam, lparam);
  if (message == WM_GETDLGCODE) {
    answer &= ~static_cast<LRESULT>(DLGC_HASSETSEL);
    const auto* key = reinterpret_cast<const MSG*>(lparam);
    if (key && key->message == WM_KEYDOWN && key->wParam == VK_TAB)
      answer &= ~static_cast<LRESULT>(DLGC_WANTALLKEYS | DLGC_WANTTAB);
  }
  return answer;
}

}  // namespace

void join_tab_order(HWND box) { SetWindowSubclass(box, as_tab_stop, 0, 0); }
