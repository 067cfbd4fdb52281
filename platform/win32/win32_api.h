#pragma once
// Windows' own headers, as the Win32 window types use them (never included by the forms), and the
// few conversions between our UTF-8 texts and Windows' UTF-16 ones.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <string>
#include <string_view>

#include "native_types.h"

std::wstring to_wide(std::string_view utf8);
std::string to_utf8(std::wstring_view wide);
std::wstring window_text(HWND window);

inline HWND hwnd_of(const native::Widget& widget) { return widget.window(); }

// The system colour as Windows gives it (0x00BBGGRR), from our 0x00RRGGBB.
inline COLORREF colorref(std::uint32_t rgb) { return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }
inline std::uint32_t rgb_of_colorref(COLORREF c) {
  return (std::uint32_t{GetRValue(c)} << 16) | (std::uint32_t{GetGValue(c)} << 8) | GetBValue(c);
}
