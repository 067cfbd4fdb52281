#include "platform/colors.h"

#include <array>

namespace {
// Until the palette is read, the values of Qt's Fusion palette, so that drawing without an
// application object still gives the same pixels.
std::array<std::uint32_t, static_cast<std::size_t>(SystemColor::Count)> system_rgb = {
    0xEFEFEF,  // BtnFace
    0x000000,  // WindowText
    0xFFFFFF,  // Window
    0x9F9F9F,  // BtnShadow
    0xFFFFFF,  // BtnHighlight
};
}  // namespace

std::uint32_t ColorToRGB(TColor c) {
  if (!is_system_color(c)) return c & 0xFFFFFFu;
  const auto index = static_cast<std::size_t>(c & 0xFFu);
  return index < system_rgb.size() ? system_rgb[index] : 0u;
}

void set_system_color(SystemColor c, std::uint32_t rgb) {
  system_rgb.at(static_cast<std::size_t>(c)) = rgb & 0xFFFFFFu;
}
