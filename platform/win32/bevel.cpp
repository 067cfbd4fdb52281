#include "platform/bevel.h"

#include "win32_api.h"

// The etched line is Windows' own: a static control two pixels high, shadow over highlight, at
// the bottom of the bevel's area.
void native::Bevel::rescale() {
  Widget::rescale();
  RECT area{};
  GetWindowRect(window(), &area);
  MapWindowPoints(nullptr, GetParent(window()), reinterpret_cast<POINT*>(&area), 2);
  SetWindowPos(window(), nullptr, area.left, area.bottom - 2, area.right - area.left, 2,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

TBevel::TBevel(native::Widget* parent, int left, int top, int width, int height) : native::Bevel(parent) {
  set_geometry(left, top, width, height);
  create(L"STATIC", SS_ETCHEDHORZ, 0);
  rescale();
}
