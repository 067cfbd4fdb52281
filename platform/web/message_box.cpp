#include "platform/message_box.h"

#include "platform/web/page.h"

// The page builds the box and closes it by itself: the program waits for no answer.
void show_error_box(native::Widget*, std::string_view caption, std::string_view text) {
  page::error_box(caption, text);
}
