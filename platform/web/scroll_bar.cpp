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

namespace {

// A position as a number in the unit of the spoken value: 11 at a scale of 0.001 is "0.011". The
// scales are 1, 0.1, 0.01 and so on: the number is written out from the position's digits.
std::string scaled(int position, double scale) {
  std::size_t decimals = 0;
  for (double s = scale; s < 0.999 && decimals < 9; s *= 10) ++decimals;
  std::string digits = std::to_string(position < 0 ? -position : position);
  if (decimals > 0) {
    if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
    digits.insert(digits.size() - decimals, ".");
  }
  return (position < 0 ? "-" : "") + digits;
}

}  // namespace

// The numbers too are in the unit the value is spoken in: Orca says nothing of a new value equal
// to the last it spoke, of whichever slider (the mass at 11 after the spring constant at 11).
void refresh_slider_values() {
  for (native::ScrollBar* bar : native::ScrollBar::all()) {
    const auto& slider = static_cast<const TScrollBar&>(*bar);
    std::string value = slider.AccessibleValue ? slider.AccessibleValue() : std::to_string(slider.Position());
    if (value != bar->spoken_value) {
      page::set_attribute(bar->handle(), "aria-valuetext", value);
      bar->spoken_value = std::move(value);
    }
    std::string number = scaled(slider.Position(), slider.AccessibleScale);
    if (number == bar->spoken_number) continue;
    if (bar->spoken_number.empty()) {
      page::set_attribute(bar->handle(), "aria-valuemin", scaled(slider.Min(), slider.AccessibleScale));
      page::set_attribute(bar->handle(), "aria-valuemax", scaled(slider.Max(), slider.AccessibleScale));
    }
    page::set_attribute(bar->handle(), "aria-valuenow", number);
    bar->spoken_number = std::move(number);
  }
}
