#include "platform/form.h"

#include <algorithm>
#include <cwctype>

#include "accessibility.h"
#include "screen.h"
#include "system_settings.h"
#include "top_level.h"
#include "win32_api.h"

namespace {
// A fixed single border: the system menu, minimise and close boxes, no maximise box.
constexpr DWORD kMainWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
}  // namespace

namespace native {

MainWindow::MainWindow(int client_width, int client_height)
    : Widget(nullptr, TopLevel{}), client_width_(client_width), client_height_(client_height) {
  create_top_level(kMainWindowStyle, WS_EX_CONTROLPARENT, client_width, client_height, true);
}

MainWindow::~MainWindow() { delete menu_; }

// The menu bar goes on the window as it is first shown, with all its items: Windows works out
// its height as it is set.
void MainWindow::set_menu(MenuBar* menu) { menu_ = menu; }

void MainWindow::show() {
  if (menu_ && !GetMenu(window())) SetMenu(window(), static_cast<HMENU>(menu_->menu()));
  fit_client(client_width_, client_height_);
  ShowWindow(window(), SW_SHOWNORMAL);
}

// New captions may need another line of the bar, which the frame's layout finds; new states
// need only the bar's strip painted again, its items where they are.
void MainWindow::menu_changed(bool captions) {
  if (captions) {
    DrawMenuBar(window());
    fit_client(client_width_, client_height_);
    return;
  }
  MENUBARINFO bar{};
  bar.cbSize = sizeof bar;
  if (!GetMenuBarInfo(window(), OBJID_MENU, 0, &bar)) return;
  MapWindowPoints(nullptr, window(), reinterpret_cast<POINT*>(&bar.rcBar), 2);
  RedrawWindow(window(), &bar.rcBar, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_NOCHILDREN);
}

void MainWindow::fit_client(int width, int height) {
  client_width_ = width, client_height_ = height;
  fit_client_area(window(), scaled(width), scaled(height), dpi());
}

void MainWindow::rescale() {
  fit_client(client_width_, client_height_);
  Widget::rescale();
}

std::optional<std::intptr_t> MainWindow::handle(const Message& m) {
  switch (m.id) {
    case WM_COMMAND:
      // A command chosen from the menu (the dialog manager's IDOK and IDCANCEL match none).
      if (m.lparam == 0 && HIWORD(m.wparam) == 0) {
        if (MenuCommand* command = MenuCommand::find(LOWORD(m.wparam))) command->chosen();
        return 0;
      }
      return std::nullopt;
    case WM_SETTINGCHANGE:
      accessibility_setting_changed(m.wparam);
      if (m.lparam && std::wstring_view(reinterpret_cast<const wchar_t*>(m.lparam)) == L"intl" && OnSettingChange)
        OnSettingChange();
      return std::nullopt;
    case WM_SYSCOLORCHANGE:
      load_system_colours();
      return std::nullopt;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return top_level_message(*this, focus_, dpi_, m);
  }
}

}  // namespace native

TForm::TForm(std::string_view caption, int client_width, int client_height, const TFontSpec& font)
    : native::MainWindow(client_width, client_height) {
  SetWindowTextW(window(), to_wide(caption).c_str());
  set_font(font);
  client_ = this;
}

// The icon resource of this name (app/sprezolin.rc), in the sizes the title bar and the taskbar
// show at the window's dpi.
void TForm::SetIcon(std::string_view name) {
  std::wstring resource = to_wide(name);
  std::transform(resource.begin(), resource.end(), resource.begin(), [](wchar_t c) { return std::towupper(c); });
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  for (const auto& [which, metric] : {std::pair{ICON_BIG, SM_CXICON}, std::pair{ICON_SMALL, SM_CXSMICON}}) {
    const int size = GetSystemMetricsForDpi(metric, static_cast<UINT>(dpi()));
    const auto icon = static_cast<HICON>(LoadImageW(instance, resource.c_str(), IMAGE_ICON, size, size, 0));
    if (icon) SendMessageW(window(), WM_SETICON, which, reinterpret_cast<LPARAM>(icon));
  }
}

// Made centred in the screen's work area (native_types.cpp); fitted to its menu bar, should that
// take more than one line, when first shown.
void TForm::Show() {
  if (!IsWindowVisible(window())) show();
}

void TForm::SetTabOrder(std::initializer_list<native::Widget*> controls) { set_tab_order(controls); }

// The lender is the control with the focus or, while the window itself has it, the control the
// window keeps for its next activation (a disabled slider's, scroll_bar.cpp). Any window can hold
// the focus: the holder needs no tab stop.
void TForm::LendFocus(native::Widget* holder) {
  const HWND now = GetFocus();
  focus_lender_ = native::Widget::of(now && IsChild(window(), now) ? now : focus_);
  holder->take_focus();
}

void TForm::ReturnFocus() {
  if (focus_lender_) focus_lender_->take_focus();
  focus_lender_ = nullptr;
}
