/*
 * Holds one shared face name, which each default-constructed TFont copies; existing fonts keep
 * theirs when it changes.
 */
#include "platform/canvas.h"

#include <utility>

namespace {
std::string& ui_face() {
  static std::string face = "Sans Serif";
  return face;
}
}  // namespace

TFont::TFont() : Name(ui_face()) {}

const std::string& default_ui_face() { return ui_face(); }

void set_default_ui_face(std::string face) { ui_face() = std::move(face); }
