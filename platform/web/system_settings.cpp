#include "platform/web/system_settings.h"

#include <cstdint>

#include "platform/canvas.h"
#include "platform/colors.h"
#include "platform/web/page.h"

namespace {

struct SystemValue {
  SystemColor colour;
  std::uint32_t rgb;
  const char* css_variable;
};

// The desktop's Fusion palette (Qt 6.4), read from app.palette() as load_system_settings does
// there: Button, WindowText, Base, Dark and Light. The web edition's plots need the same face.
constexpr SystemValue kFusion[] = {
    {SystemColor::BtnFace, 0xEFEFEF, "--btn-face"},
    {SystemColor::WindowText, 0x000000, "--window-text"},
    {SystemColor::Window, 0xFFFFFF, "--window"},
    {SystemColor::BtnShadow, 0x9F9F9F, "--btn-shadow"},
    {SystemColor::BtnHighlight, 0xFFFFFF, "--btn-highlight"},
};

// The desktop's general font family, which the baked glyph masks were rendered for.
constexpr const char* kUiFace = "Sans Serif";

}  // namespace

void load_system_settings() {
  for (const SystemValue& v : kFusion) {
    set_system_color(v.colour, v.rgb);
    page::set_colour_variable(v.css_variable, v.rgb);
  }
  set_default_ui_face(kUiFace);
}
