#pragma once
// The text masks of every text the drawing code writes, rendered on the desktop by its own text
// renderer and kept as source: the web edition has no renderer that would give the same pixels.
// glyph_table.cpp is written by tools/bake_glyphs.
#include <span>

struct BakedMask {
  const char* face;  // TFont::Name
  int font_height;   // TFont::Height
  const char* text;  // UTF-8
  int width;
  int height;
  const char* ink;   // width * height characters, row after row: '#' ink, '.' paper
};

std::span<const BakedMask> baked_masks();
