#pragma once
// Where a top-level window stands: centred in the work area of the screen it is on.
#include "platform/centring.h"
#include "win32_api.h"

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

// Resizes the window so that its client area is width x height device pixels, whatever its frame
// and menu bar take.
inline void fit_client_area(HWND window, int width, int height) {
  RECT outer{}, client{};
  GetWindowRect(window, &outer);
  GetClientRect(window, &client);
  const int w = outer.right - outer.left + width - client.right;
  const int h = outer.bottom - outer.top + height - client.bottom;
  SetWindowPos(window, nullptr, 0, 0, w, h, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
