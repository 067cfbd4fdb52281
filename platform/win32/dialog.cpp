#include "platform/dialog.h"

#include "message_loop.h"
#include "screen.h"
#include "top_level.h"
#include "win32_api.h"

namespace {
// A fixed single border with the system menu and the close box only.
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
}  // namespace

namespace native {

Dialog::Dialog(Widget* owner, int client_width, int client_height)
    : Widget(owner, TopLevel{}), client_width_(client_width), client_height_(client_height) {
  create_top_level(kDialogStyle, WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT, client_width, client_height, false);
}

void Dialog::fit_client(int width, int height) {
  client_width_ = width, client_height_ = height;
  fit_client_area(window(), scaled(width), scaled(height), dpi());
}

void Dialog::rescale() {
  fit_client(client_width_, client_height_);
  Widget::rescale();
}

std::optional<std::intptr_t> Dialog::handle(const Message& m) {
  switch (m.id) {
    case WM_CLOSE:  // the close box, the system menu, Alt+F4: as a result of 0
      static_cast<TDialog&>(*this).SetModalResult(0);
      return 0;
    case DM_GETDEFID:
      // What the dialog manager presses for Enter.
      for (const Widget* child : children())
        if (const auto* button = dynamic_cast<const Button*>(child); button && button->is_default())
          return MAKELRESULT(button->control_id(), DC_HASDEFID);
      return 0;
    case WM_COMMAND:
      // Esc comes as IDCANCEL: the window has no cancel button and stays open.
      return m.lparam == 0 ? std::optional<std::intptr_t>(0) : std::nullopt;
    default:
      return top_level_message(*this, focus_, dpi_, m);
  }
}

void Dialog::open_modal() {
  show_changes();
  centre_in_work_area(window());
  open_ = true;
  if (const HWND owner = GetWindow(window(), GW_OWNER)) EnableWindow(owner, FALSE);
  ShowWindow(window(), SW_SHOW);
}

// The owner takes its input back before the window goes, so that Windows activates it and not
// some other program's window.
void Dialog::close() {
  if (!open_) return;
  open_ = false;
  if (const HWND owner = GetWindow(window(), GW_OWNER)) EnableWindow(owner, TRUE);
  ShowWindow(window(), SW_HIDE);
}

}  // namespace native

TDialog::TDialog(native::Widget* owner, std::string_view caption, int client_width, int client_height,
                 const TFontSpec& font)
    : native::Dialog(owner, client_width, client_height) {
  SetWindowTextW(window(), to_wide(caption).c_str());
  set_font(font);
}

void TDialog::SetTabOrder(std::initializer_list<native::Widget*> controls) { set_tab_order(controls); }

void TDialog::SetModalResult(int) { close(); }

void run_modal(TDialog& window, std::function<void()> closed) {
  window.open_modal();
  if (window.OnShow) window.OnShow();
  run_messages_until([&window] { return !window.is_open(); });
  window.close();
  closed();
}
