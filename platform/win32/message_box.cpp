#include "platform/message_box.h"

#include "screen.h"
#include "win32_api.h"

namespace {

HHOOK hook = nullptr;

// Windows places a message box over its owner; ours stands centred on the screen, moved as it is
// first activated, before it is drawn.
LRESULT CALLBACK centre_box(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HCBT_ACTIVATE) {
    centre_in_work_area(reinterpret_cast<HWND>(wparam));
    UnhookWindowsHookEx(hook);
    hook = nullptr;
    return 0;
  }
  return CallNextHookEx(hook, code, wparam, lparam);
}

}  // namespace

// The system's own box: with only OK, Esc answers it too. Its loop goes on dispatching the
// timers' ticks.
void show_error_box(native::Widget* owner, std::string_view caption, std::string_view text) {
  hook = SetWindowsHookExW(WH_CBT, centre_box, nullptr, GetCurrentThreadId());
  MessageBoxW(owner ? owner->top_level().window() : nullptr, to_wide(text).c_str(), to_wide(caption).c_str(),
              MB_OK | MB_ICONERROR | MB_APPLMODAL);
  if (hook) UnhookWindowsHookEx(hook);
  hook = nullptr;
}
