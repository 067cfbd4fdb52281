#include "text_box.h"

#include "late_bound.h"

namespace {

// What the box answers the dialog manager, which asks with the key on its way.
LRESULT CALLBACK as_tab_stop(HWND box, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id, DWORD_PTR) {
  const CommonControls& controls = *common_controls();  // loaded by join_tab_order
  if (message == WM_NCDESTROY) controls.remove_subclass(box, as_tab_stop, id);
  LRESULT answer = controls.default_procedure(box, message, wparam, lparam);
  if (message == WM_GETDLGCODE) {
    answer &= ~static_cast<LRESULT>(DLGC_HASSETSEL);
    const auto* key = reinterpret_cast<const MSG*>(lparam);
    if (key && key->message == WM_KEYDOWN && key->wParam == VK_TAB)
      answer &= ~static_cast<LRESULT>(DLGC_WANTALLKEYS | DLGC_WANTTAB);
  }
  return answer;
}

}  // namespace

void join_tab_order(HWND box) {
  if (const CommonControls* controls = common_controls()) controls->subclass(box, as_tab_stop, 0, 0);
}
