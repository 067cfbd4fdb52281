#include "message_loop.h"

#include "native_types.h"
#include "win32_api.h"

namespace {

void dispatch(MSG& message) {
  // Our own top-level windows take their keys through the dialog manager; a message box has its
  // own loop.
  const HWND top = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
  if (top && native::Widget::of(top) && IsDialogMessageW(top, &message)) return;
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
