#pragma once
// The key a text mask is kept under: the face, the font's height and the text.
#include <string>
#include <string_view>

inline std::string glyph_key(std::string_view face, int height, std::string_view text) {
  std::string key(face);
  key += '\0';
  key += std::to_string(height);
  key += '\0';
  key += text;
  return key;
}
