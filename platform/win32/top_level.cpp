#include "top_level.h"

#include "label_accessibility.h"
#include "label_painting.h"

std::optional<std::intptr_t> top_level_message(native::Widget& window, native::WindowHandle& focus, int& dpi,
                                               const native::Message& m) {
  const HWND hwnd = window.window();
  switch (m.id) {
    case WM_ACTIVATE:
      // The dialog manager's rule: the control that had the focus when the window lost its
      // activation gets it back.
      if (LOWORD(m.wparam) == WA_INACTIVE) {
        const HWND now = GetFocus();
        if (now && IsChild(hwnd, now)) focus = now;
      } else if (focus && IsWindow(focus) && IsWindowEnabled(focus)) {
        SetFocus(focus);
      } else {
        SetFocus(hwnd);
      }
      return 0;
    case WM_DPICHANGED: {
      dpi = HIWORD(m.wparam);
      const RECT* suggested = reinterpret_cast<const RECT*>(m.lparam);
      SetWindowPos(hwnd, nullptr, suggested->left, suggested->top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      window.rescale();
      return 0;
    }
    case WM_PAINT: {
      // The class's brush has erased the background; the labels are the window's to paint.
      PAINTSTRUCT ps;
      const HDC dc = BeginPaint(hwnd, &ps);
      paint_labels(dc, window, ps.rcPaint);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_GETOBJECT:
      if (auto client = accessible_client(window, m.wparam, m.lparam)) return *client;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}
