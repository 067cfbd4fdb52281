/*
 * Keeps a slider's range, position and enabled state and sends them together to the page through
 * page::slider_state after a change. A user's move enters at moved_to and goes on through
 * SetPosition, so it is clamped and reported by OnChange just as a move by the program is. The
 * spoken values are sent apart from this, by refresh_slider_values.
 */
#include "platform/scroll_bar.h"

#include <algorithm>

#include "platform/web/hooks.h"
#include "platform/web/page.h"

TScrollBar::TScrollBar(native::Widget* parent, int left, int top, int width, int height, int min, int max,
                       int position)
    : native::ScrollBar(parent) {
  set_geometry(left, top, width, height);
  min_ = min;
  // std::clamp needs ordered bounds, so a max below min is raised to min: 5 and 3 give the range 5
  // to 5.
  max_ = std::max(min, max);
  position_ = std::clamp(position, min_, max_);
  page::slider_state(handle(), min_, max_, position_, enabled_);
}

int TScrollBar::Position() const { return position_; }

void TScrollBar::SetPosition(int position) {
  position = std::clamp(position, min_, max_);
  // The comparison follows the clamping, so pushing past an end reports no change.
  if (position == position_) return;
  // Stored before OnChange runs, so that the handler reads the new position.
  position_ = position;
  page::slider_state(handle(), min_, max_, position_, enabled_);
  if (OnChange) OnChange();
}

int TScrollBar::Min() const { return min_; }
int TScrollBar::Max() const { return max_; }
bool TScrollBar::Enabled() const { return enabled_; }

void TScrollBar::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  page::slider_state(handle(), min_, max_, position_, enabled_);
}

void TScrollBar::SetFocus() { page::focus(handle()); }

// The position the user asked for: a step, an end, or where the thumb was dragged. Every slider
// of the page is a TScrollBar.
void native::ScrollBar::moved_to(int position) {
  // Being disabled stops the user's moves; the program can still call SetPosition.
  if (auto& slider = static_cast<TScrollBar&>(*this); slider.Enabled()) slider.SetPosition(position);
}

void TScrollBar::SetAccessibleName(std::string_view name) { page::set_attribute(handle(), "aria-label", name); }

void refresh_slider_values() {
  for (native::ScrollBar* bar : native::ScrollBar::all()) {
    const auto& slider = static_cast<const TScrollBar&>(*bar);
    std::string value = slider.AccessibleValue ? slider.AccessibleValue() : std::to_string(slider.Position());
    // spoken_value holds the text last sent, so an unchanged one is not sent again.
    if (value != bar->spoken_value) {
      page::set_attribute(bar->handle(), "aria-valuetext", value);
      bar->spoken_value = std::move(value);
    }
  }
}
