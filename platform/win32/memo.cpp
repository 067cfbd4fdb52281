#include "platform/memo.h"

#include <string>

#include "accessibility.h"
#include "gdi_objects.h"
#include "text_box.h"

// A read-only edit control asks its parent for its colours as a static one does.
std::optional<std::intptr_t> native::Memo::handle(const Message& m) {
  if (m.id != WM_CTLCOLORSTATIC) return std::nullopt;
  const std::uint32_t rgb = ColorToRGB(background_);
  const auto dc = reinterpret_cast<HDC>(m.wparam);
  SetTextColor(dc, colorref(ColorToRGB(clWindowText)));
  SetBkColor(dc, colorref(rgb));
  return reinterpret_cast<std::intptr_t>(solid_brush(rgb));
}

// Lines wrap at the box's width (no horizontal scrolling); ES_WANTRETURN keeps Enter in the box,
// where the read-only box ignores it, instead of pressing the window's default button.
TMemo::TMemo(native::Widget* parent, int left, int top, int width, int height,
             std::initializer_list<const char*> lines, const TFontSpec& font, TColor background)
    : native::Memo(parent) {
  background_ = background;
  std::string text;
  for (const char* line : lines) {
    if (!text.empty()) text += "\r\n";
    text += line;
  }
  set_font(font);
  set_geometry(left, top, width, height);
  create(L"EDIT", WS_TABSTOP | ES_MULTILINE | ES_READONLY | ES_WANTRETURN, WS_EX_CLIENTEDGE, to_wide(text).c_str());
  join_tab_order(window());
}

void TMemo::SetAccessibleName(std::string_view name) { set_accessible_name(window(), name); }
