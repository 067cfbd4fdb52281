#include "message_loop.h"

#include "native_types.h"
#include "win32_api.h"

namespace {

// Our own top-level windows take their keys through the dialog manager (a message box has its
// own loop), and only their keys: the ticks and paints of a run go straight to their windows.
bool dialog_manager_took(MSG& message) {
  if (message.message < WM_KEYFIRST || message.message > WM_KEYLAST || !message.hwnd) return false;
  const HWND top = GetAncestor(message.hwnd, GA_ROOT);
  return top && native::Widget::of(top) && IsDialogMessageW(top, &message);
}

void dispatch(MSG& message) {
  if (dialog_manager_took(message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

}  // namespace

int run_message_loop() {
  MSG message{};
  for (;;) {
    native::show_changes();
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0 || got == -1) break;
    dispatch(message);
  }
  return static_cast<int>(message.wParam);
}

bool run_messages_until(const std::function<bool()>& done) {
  MSG message{};
  while (!done()) {
    native::show_changes();
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return false;
    }
    if (got == -1) return false;
    dispatch(message);
  }
  return true;
}
