// Sprezolin in the browser: the page sends start once the module is ready.
#include "main_window/Unit1.h"
#include "platform/web/hooks.h"
#include "platform/web/page.h"
#include "platform/web/system_settings.h"

void event::start() {
  handle_event([] {
    load_system_settings();
    // The window belongs to the page from now on: application_terminate destroys it.
    new TForm1;
  });
}
