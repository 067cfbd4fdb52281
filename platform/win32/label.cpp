#include "platform/label.h"

#include "gdi_objects.h"
#include "win32_api.h"
// clang-format off
#include <commctrl.h>  // after windows.h
// clang-format on

namespace native {

// The text in its colour on the button face, the window's background, for an opaque static
// text and a label alike.
std::optional<std::intptr_t> Label::handle(const Message& m) {
  if (m.id != WM_CTLCOLORSTATIC) return std::nullopt;
  const auto dc = reinterpret_cast<HDC>(m.wparam);
  SetTextColor(dc, colorref(ColorToRGB(colour_)));
  SetBkColor(dc, colorref(ColorToRGB(clBtnFace)));
  return reinterpret_cast<std::intptr_t>(solid_brush(ColorToRGB(clBtnFace)));
}

void Label::fit_to_text() {
  RECT box{};
  GetWindowRect(window(), &box);
  SetWindowPos(window(), nullptr, 0, 0, text_width(gdi_font(font(), dpi()), window_text(window())), box.bottom - box.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Label::rescale() {
  Widget::rescale();
  if (fits_text_) fit_to_text();
}

}  // namespace native

TLabel::TLabel(native::Widget* parent, int left, int top, int height, std::string_view caption,
               const LabelStyle& style)
    : native::Label(parent), sized_to_text_(style.width == 0) {
  fits_text_ = sized_to_text_;
  colour_ = style.colour;
  // No access-key marks in the captions; SS_NOTIFY lets the mouse rest on it for a tooltip.
  if (style.font.face) set_font(style.font);
  const std::wstring text = to_wide(caption);
  set_geometry(left, top, sized_to_text_ ? 0 : style.width, height);
  create(L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX | SS_NOTIFY, 0, text.c_str());
  if (sized_to_text_) fit_to_text();
  // An opaque one lies over what was placed before it.
  if (style.opaque) SetWindowPos(window(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

std::string TLabel::Caption() const { return to_utf8(window_text(window())); }

void TLabel::SetCaption(std::string_view caption) {
  SetWindowTextW(window(), to_wide(caption).c_str());
  if (sized_to_text_) fit_to_text();
}

void TLabel::SetHint(std::string_view hint) {
  if (!tooltip_)
    tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0, 0,
                               0, 0, top_level().window(), nullptr, GetModuleHandleW(nullptr), nullptr);
  std::wstring text = to_wide(hint);
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = top_level().window();
  tool.uId = reinterpret_cast<UINT_PTR>(window());
  tool.lpszText = text.data();
  SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}
