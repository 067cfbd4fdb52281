#pragma once
// Where a top-level window stands: centred in the work area of the screen it is on.
#include "platform/centring.h"
#include "win32_api.h"

// The frame of a window of this style with a client area of width x height device pixels,
// centred in the primary screen's work area.
inline RECT centred_frame(DWORD style, DWORD ex_style, bool menu, int width, int height, int dpi) {
  RECT frame{0, 0, width, height};
  AdjustWindowRectExForDpi(&frame, style, menu, ex_style, static_cast<UINT>(dpi));
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const int w = frame.right - frame.left, h = frame.bottom - frame.top;
  const Position at = centred({work.left, work.top, work.right - work.left, work.bottom - work.top}, w, h);
  return {at.left, at.top, at.left + w, at.top + h};
}

inline void centre_in_work_area(HWND window) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
  RECT frame{};
  GetWindowRect(window, &frame);
  const RECT& work = monitor.rcWork;
  const Position at = centred({work.left, work.top, work.right - work.left, work.bottom - work.top},
                              frame.right - frame.left, frame.bottom - frame.top);
  SetWindowPos(window, nullptr, at.left, at.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Resizes the window so that its client area is width x height device pixels: the frame for the
// window's style at its dpi, then once more by what the menu bar took beyond one line. A window
// that has that client area already is left alone.
inline void fit_client_area(HWND window, int width, int height, int dpi) {
  RECT client{};
  GetClientRect(window, &client);
  if (client.right == width && client.bottom == height) return;
  RECT outer{0, 0, width, height};
  AdjustWindowRectExForDpi(&outer, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), GetMenu(window) != nullptr,
                           static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)), static_cast<UINT>(dpi));
  SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  GetClientRect(window, &client);
  if (client.bottom != height)
    SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top + height - client.bottom,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
