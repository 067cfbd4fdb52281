#include "platform/scroll_bar.h"

#include <algorithm>

#include "accessibility.h"
#include "win32_api.h"

namespace native {


// The scroll bar control turns arrows, Page keys, Home, End, clicks and drags into requests;
// each moves by one position or to an end, or follows the thumb.
std::optional<std::intptr_t> ScrollBar::handle(const Message& m) {
  if (m.id != WM_HSCROLL) return std::nullopt;
  switch (LOWORD(m.wparam)) {
    case SB_LINELEFT:
    case SB_PAGELEFT:
      moved_to(position_ - 1);
      break;
    case SB_LINERIGHT:
    case SB_PAGERIGHT:
      moved_to(position_ + 1);
      break;
    case SB_LEFT:
      moved_to(min_);
      break;
    case SB_RIGHT:
      moved_to(max_);
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
      SCROLLINFO info{};
      info.cbSize = sizeof info;
      info.fMask = SIF_TRACKPOS;
      GetScrollInfo(window(), SB_CTL, &info);
      moved_to(info.nTrackPos);
      break;
    }
    default:
      break;
  }
  return 0;
}

void ScrollBar::moved_to(int position) {
  if (auto& slider = static_cast<TScrollBar&>(*this); slider.Enabled()) slider.SetPosition(position);
}

void ScrollBar::show_state() {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_POS | SIF_PAGE;
  info.nMin = min_;
  info.nMax = max_;
  info.nPos = position_;
  SetScrollInfo(window(), SB_CTL, &info, TRUE);
}

void ScrollBar::describe() {
  const auto& slider = static_cast<const TScrollBar&>(*this);
  set_accessible_value(window(), slider.AccessibleValue ? slider.AccessibleValue() : std::to_string(position_));
}

}  // namespace native

TScrollBar::TScrollBar(native::Widget* parent, int left, int top, int width, int height, int min, int max,
                       int position)
    : native::ScrollBar(parent) {
  set_geometry(left, top, width, height);
  create(L"SCROLLBAR", WS_TABSTOP | SBS_HORZ, 0);
  min_ = min;
  max_ = std::max(min, max);
  position_ = std::clamp(position, min_, max_);
  show_state();
}

int TScrollBar::Position() const { return position_; }

void TScrollBar::SetPosition(int position) {
  position = std::clamp(position, min_, max_);
  if (position == position_) return;
  position_ = position;
  show_state();
  if (OnChange) OnChange();
  describe();
}

int TScrollBar::Min() const { return min_; }
int TScrollBar::Max() const { return max_; }
bool TScrollBar::Enabled() const { return enabled_; }

// A slider that loses the focus as it is disabled leaves it with its window, so that the keys
// still reach the menu; it takes it back when enabled while nothing else has it.
void TScrollBar::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  const HWND top = top_level().window();
  const bool had_focus = GetFocus() == window();
  EnableWindow(window(), enabled);
  if (had_focus) {
    ::SetFocus(top);
    remembered_focus() = window();
  } else if (enabled && GetFocus() == top && remembered_focus() == window()) {
    ::SetFocus(window());
  }
}

void TScrollBar::SetFocus() { take_focus(); }

void TScrollBar::SetAccessibleName(std::string_view name) {
  set_accessible_name(window(), name);
  describe();
}
