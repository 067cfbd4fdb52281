#include "window_classes.h"

namespace native {

struct WindowProcedure {
  // The widget that a message is about: the control a notification names, else the window's own.
  static Widget* addressee(Widget* own, UINT message, LPARAM lparam) {
    switch (message) {
      case WM_COMMAND:
      case WM_HSCROLL:
      case WM_VSCROLL:
      case WM_CTLCOLORSTATIC:
      case WM_CTLCOLOREDIT:
      case WM_CTLCOLORBTN:
        return lparam ? Widget::of(reinterpret_cast<HWND>(lparam)) : own;
      case WM_NOTIFY:
        return Widget::of(reinterpret_cast<const NMHDR*>(lparam)->hwndFrom);
      default:
        return own;
    }
  }

  // What a message's handling changed is shown once it has been handled, also when the message
  // came from a loop of the system's own (a scroll bar's drag, a menu, a message box).
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    static int depth = 0;
    ++depth;
    const LRESULT result = answer(window, message, wparam, lparam);
    if (--depth == 0) show_changes();
    return result;
  }

  static LRESULT answer(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
      auto* widget = static_cast<Widget*>(reinterpret_cast<const CREATESTRUCTW*>(lparam)->lpCreateParams);
      widget->window_ = window;
      SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(widget));
    }
    Widget* own = Widget::of(window);
    if (own) {
      if (Widget* to = addressee(own, message, lparam))
        if (const std::optional<std::intptr_t> handled = to->handle({message, wparam, lparam})) return *handled;
      if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        own->window_ = nullptr;
      }
    }
    return DefWindowProcW(window, message, wparam, lparam);
  }
};

}  // namespace native

void register_window_classes() {
  const auto add = [](const wchar_t* name, HBRUSH background) {
    WNDCLASSEXW kind{};
    kind.cbSize = sizeof kind;
    kind.lpfnWndProc = native::WindowProcedure::procedure;
    kind.hInstance = GetModuleHandleW(nullptr);
    kind.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    kind.hbrBackground = background;
    kind.lpszClassName = name;
    RegisterClassExW(&kind);
  };
  const auto button_face = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  add(kWindowClass, button_face);
  add(kImageClass, nullptr);
  add(kNoticeClass, button_face);
}
