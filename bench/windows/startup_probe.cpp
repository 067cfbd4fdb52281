// The program's own start on Windows, ending once its first picture is on screen: its lifetime
// measures the start to the first picture (bench/windows/budgets_bench.py). It ends as the
// minimal window does, its windows left to the system: under Wine without a window manager,
// destroying a shown window waits two seconds for the X server's word that it is gone.
#include "main_window/Unit1.h"
#include "platform/win32/system_settings.h"
#include "platform/win32/win32_api.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  start_win32_program();
  const TForm1* window = new TForm1;
  // Everything the start left to paint, the pictures among it, painted now.
  RedrawWindow(window->window(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  GdiFlush();
  ExitProcess(0);
}
