// The smallest Win32 program to compare the Windows edition with, built the same way: a window of
// the same frame and client size with a one-item menu bar, ending once it is painted; or, with
// --run, staying open, and on Alt+S doing the least a run needs to show: 180 ticks of a 30 ms
// timer, each replacing a 160 x 300 picture whole and adding a 2 x 2 step to a 400 x 300 one,
// both 32-bit DIBs copied with SetDIBitsToDevice.
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <vector>

#include "platform/win32/win32_api.h"

namespace {

constexpr int kTicks = 180;
constexpr UINT_PTR kTimer = 1;
constexpr int kStart = 100;

struct Picture {
  int width;
  std::vector<std::uint32_t> pixels;
  HWND window = nullptr;
};

Picture spring{160, std::vector<std::uint32_t>(160 * 300, 0xFFFFFFFFu)};
Picture plots{400, std::vector<std::uint32_t>(400 * 300, 0xFFFFFFFFu)};
int tick = 0;

void paint(const Picture& p, HDC dc, const RECT& box) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = p.width;
  info.bmiHeader.biHeight = -(box.bottom - box.top);
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(dc, box.left, box.top, static_cast<DWORD>(box.right - box.left),
                    static_cast<DWORD>(box.bottom - box.top), box.left, 0, 0, static_cast<UINT>(box.bottom - box.top),
                    p.pixels.data() + static_cast<std::size_t>(box.top) * p.width, &info, DIB_RGB_COLORS);
}

LRESULT CALLBACK picture_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message != WM_PAINT) return DefWindowProcW(window, message, wparam, lparam);
  PAINTSTRUCT ps;
  const HDC dc = BeginPaint(window, &ps);
  paint(window == spring.window ? spring : plots, dc, ps.rcPaint);
  EndPaint(window, &ps);
  return 0;
}

void on_tick() {
  // Every tick's spring differs from the one before, as a moving spring's does.
  const std::uint32_t grey = tick % 2 == 0 ? 0xFF202020u : 0xFFE0E0E0u;
  for (std::size_t i = 0; i < spring.pixels.size(); ++i) spring.pixels[i] = i % 7 == 0 ? grey : 0xFFFFFFFFu;
  InvalidateRect(spring.window, nullptr, FALSE);
  const int x = tick * 2;
  const int y = 150 + static_cast<int>(100 * std::sin(tick / 10.0));
  for (int r = y; r < y + 2; ++r)
    for (int c = x; c < x + 2; ++c) plots.pixels[static_cast<std::size_t>(r) * plots.width + c] = 0xFFFF00FFu;
  const RECT step{x, y, x + 2, y + 2};
  InvalidateRect(plots.window, &step, FALSE);
  if (++tick == kTicks) KillTimer(GetParent(spring.window), kTimer);
}

LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wparam) == kStart && spring.window) SetTimer(window, kTimer, 30, nullptr);
      return 0;
    case WM_TIMER:
      on_tick();
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wparam, lparam);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR command_line, int) {
  const bool run = std::wcsstr(command_line, L"--run") != nullptr;
  WNDCLASSEXW top{};
  top.cbSize = sizeof top;
  top.lpfnWndProc = window_procedure;
  top.hInstance = instance;
  top.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  top.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  top.lpszClassName = L"Minimal";
  RegisterClassExW(&top);
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
  HMENU menu = CreateMenu();
  AppendMenuW(menu, MF_STRING, kStart, L"&Start");
  RECT frame{0, 0, 632, 434};
  AdjustWindowRectEx(&frame, style, TRUE, 0);
  const HWND window = CreateWindowExW(0, L"Minimal", L"Minimal", style, CW_USEDEFAULT, CW_USEDEFAULT,
                                      frame.right - frame.left, frame.bottom - frame.top, nullptr, menu, instance,
                                      nullptr);
  if (run) {
    WNDCLASSEXW picture{};
    picture.cbSize = sizeof picture;
    picture.lpfnWndProc = picture_procedure;
    picture.hInstance = instance;
    picture.lpszClassName = L"MinimalPicture";
    RegisterClassExW(&picture);
    spring.window = CreateWindowExW(0, L"MinimalPicture", L"", WS_CHILD | WS_VISIBLE, 26, 104, 160, 300, window,
                                    nullptr, instance, nullptr);
    plots.window = CreateWindowExW(0, L"MinimalPicture", L"", WS_CHILD | WS_VISIBLE, 216, 104, 400, 300, window,
                                   nullptr, instance, nullptr);
  }
  ShowWindow(window, SW_SHOWNORMAL);
  if (!run) {
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    GdiFlush();
    return 0;
  }
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
