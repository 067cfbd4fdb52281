#include "platform/application.h"

#include "native_types.h"
#include "platform/web/hooks.h"
#include "platform/web/page.h"

namespace {

bool ended = false;

// Destroying the windows stops the timer; the page then says that the program has ended.
void end_program() {
  for (native::Widget* window : native::Widget::top_level()) delete window;
  page::show_end_notice();
}

}  // namespace

bool program_ended() { return ended; }

// A page cannot end with a status. From now on no event or tick is handled: every task the
// program had asked for is taken back, and the windows go in a task of their own, outside the
// handler that asked for it.
void application_terminate(int) {
  if (ended) return;
  ended = true;
  page::cancel_all();
  page::schedule(0, end_program);
}
