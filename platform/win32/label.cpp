#include "platform/label.h"

#include <algorithm>

#include "accessibility.h"
#include "gdi_objects.h"
#include "label_accessibility.h"
#include "label_painting.h"
#include "late_bound.h"
#include "win32_api.h"
// clang-format off
#include <commctrl.h>  // after windows.h
// clang-format on

namespace native {

Label::Label(Widget* parent) : order_(Widget::next_id()), parent_(parent) { parent_->labels_.push_back(this); }

Label::~Label() {
  std::erase(parent_->labels_, this);
  if (tooltip_) DestroyWindow(tooltip_);
}

Label::Box Label::box() const {
  const Widget& p = *parent_;
  const int left = p.scaled(left_), top = p.scaled(top_);
  return {left, top, left + (width_ == 0 ? text_width_ : p.scaled(width_)), top + p.scaled(height_)};
}

const TFontSpec& Label::font() const { return font_.face ? font_ : parent_->font(); }

void Label::place(std::wstring text, int left, int top, int width, int height) {
  text_ = std::move(text);
  left_ = left, top_ = top, width_ = width, height_ = height;
  rescale();
  moved(box());
}

void Label::set_text(std::wstring text) {
  const Box before = box();
  text_ = std::move(text);
  rescale();
  moved(before);
  if (screen_reader_active()) label_name_changed(*this);
}

void Label::rescale() {
  if (width_ == 0) text_width_ = text_width(gdi_font(font(), parent_->dpi()), text_);
}

// The parent paints both boxes again (the class's brush the one left behind), and the windows
// beneath an opaque label leave it its new box.
void Label::moved(const Box& before) {
  const Box now = box();
  const RECT old{before.left, before.top, before.right, before.bottom}, box{now.left, now.top, now.right, now.bottom};
  if (IsWindowVisible(parent_->window())) {
    InvalidateRect(parent_->window(), &old, TRUE);
    InvalidateRect(parent_->window(), &box, TRUE);
  }
  if (opaque_)
    for (Widget* sibling : parent_->children_)
      if (sibling->top_ != sibling && placed_after(*sibling)) sibling->yield_to_labels();
  if (tooltip_) {
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = parent_->window();
    tool.uId = static_cast<UINT_PTR>(order_);
    tool.rect = box;
    SendMessageW(tooltip_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

}  // namespace native

// What a static control draws: its box in the brush its parent gives it (the button face) and
// the text in its font and colour from the top-left corner, tabs expanded, no access-key marks.
// Labels first, then the opaque static texts, which lie over them.
void paint_labels(HDC dc, const native::Widget& window, const RECT& dirty) {
  const std::uint32_t face = ColorToRGB(clBtnFace);
  for (const bool opaque : {false, true})
    for (const native::Label* label : window.labels()) {
      const native::Label::Box b = label->box();
      RECT box{b.left, b.top, b.right, b.bottom}, overlap{};
      if (label->opaque() != opaque || !IntersectRect(&overlap, &box, &dirty)) continue;
      FillRect(dc, &box, solid_brush(face));
      SelectObject(dc, gdi_font(label->font(), window.dpi()));
      SetTextColor(dc, colorref(ColorToRGB(label->colour())));
      SetBkColor(dc, colorref(face));
      DrawTextW(dc, label->text().c_str(), static_cast<int>(label->text().size()), &box,
                DT_LEFT | DT_EXPANDTABS | DT_NOPREFIX);
    }
}

TLabel::TLabel(native::Widget* parent, int left, int top, int height, std::string_view caption,
               const LabelStyle& style)
    : native::Label(parent), sized_to_text_(style.width == 0) {
  colour_ = style.colour;
  opaque_ = style.opaque;
  if (style.font.face) font_ = style.font;
  place(to_wide(caption), left, top, style.width, height);
}

std::string TLabel::Caption() const { return to_utf8(text()); }

void TLabel::SetCaption(std::string_view caption) { set_text(to_wide(caption)); }

// The tooltip's tool is the label's box in its parent's window.
void TLabel::SetHint(std::string_view hint) {
  const HWND window = parent().window();
  if (!common_controls()) return;  // no tooltips on this system
  if (!tooltip_)
    tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0, 0,
                               0, 0, window, nullptr, GetModuleHandleW(nullptr), nullptr);
  std::wstring text = to_wide(hint);
  const Box b = box();
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.uFlags = TTF_SUBCLASS;
  tool.hwnd = window;
  tool.uId = static_cast<UINT_PTR>(order_);
  tool.rect = {b.left, b.top, b.right, b.bottom};
  tool.lpszText = text.data();
  SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}
