// Sprezolin on Windows: the main window and the message loop; the status is 0 when the window is
// closed, 1 after "Koniec".
#include "main_window/Unit1.h"
#include "platform/win32/message_loop.h"
#include "platform/win32/system_settings.h"
#include "platform/win32/win32_api.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  start_win32_program();
  int status = 0;
  {
    TForm1 window;
    status = run_message_loop();
  }
  return status;
}
