#pragma once
// Colours as the drawing code names them. A TColor is either an RGB value (0x00RRGGBB) or a
// system colour (top byte 0xFF, low byte the index), resolved at drawing time from the
// application's palette.
#include <cstdint>

using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0xFF0000;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clBlue = 0x0000FF;
inline constexpr TColor clMaroon = 0x800000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clSilver = 0xC0C0C0;

enum class SystemColor : std::uint8_t { BtnFace, WindowText, Window, BtnShadow, BtnHighlight, Count };

inline constexpr TColor system_color(SystemColor c) { return 0xFF000000u | static_cast<std::uint8_t>(c); }

inline constexpr TColor clBtnFace = system_color(SystemColor::BtnFace);
inline constexpr TColor clWindowText = system_color(SystemColor::WindowText);
inline constexpr TColor clWindow = system_color(SystemColor::Window);
inline constexpr TColor clBtnShadow = system_color(SystemColor::BtnShadow);
inline constexpr TColor clBtnHighlight = system_color(SystemColor::BtnHighlight);

inline constexpr bool is_system_color(TColor c) { return (c & 0xFF000000u) == 0xFF000000u; }

// The RGB value a colour stands for now (0x00RRGGBB).
std::uint32_t ColorToRGB(TColor c);

// Replaces the RGB value behind one system colour (done once at start-up from the palette).
void set_system_color(SystemColor c, std::uint32_t rgb);
