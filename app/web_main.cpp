// Sprezolin in the browser: the page calls sprezolin_start once the module is ready.
#include <emscripten/emscripten.h>

#include "main_window/Unit1.h"
#include "platform/image_control.h"
#include "platform/web/hooks.h"
#include "platform/web/system_settings.h"

extern "C" EMSCRIPTEN_KEEPALIVE void sprezolin_start() {
  load_system_settings();
  // The window belongs to the page from now on: application_terminate destroys it.
  new TForm1;
  native::show_changes();
  refresh_slider_values();
}
