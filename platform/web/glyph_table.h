#pragma once
// The text masks of every text the drawing code writes, rendered on the desktop by its own text
// renderer and kept as source: the web edition has no renderer that would give the same pixels.
// glyph_table.cpp is written by tools/make/bake_glyphs.
#include <cstddef>
#include <cstdint>
#include <span>

// A mask's ink as the table writes it, one character a pixel, row after row ('#' ink, '.'
// paper), packed eight pixels to a byte as it is compiled: the source stays a picture of each
// text, the program keeps a bit a pixel.
template <std::size_t N>  // the characters and the string's terminating zero
struct PackedInk {
  std::uint8_t bits[N / 8 + 1] = {};
};

template <std::size_t N>
constexpr PackedInk<N> pack_ink(const char (&pixels)[N]) {
  PackedInk<N> packed;
  for (std::size_t i = 0; i + 1 < N; ++i)
    if (pixels[i] == '#') packed.bits[i / 8] = static_cast<std::uint8_t>(packed.bits[i / 8] | 1u << (i % 8));
  return packed;
}

struct BakedMask {
  const char* face;  // TFont::Name
  int font_height;   // TFont::Height
  const char* text;  // UTF-8
  int width;
  int height;
  const std::uint8_t* ink;  // width * height bits, pixel i in bit i % 8 of byte i / 8

  bool inked(std::size_t i) const { return (ink[i / 8] >> (i % 8) & 1u) != 0; }
};

std::span<const BakedMask> baked_masks();
