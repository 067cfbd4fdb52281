#include "platform/status_message.h"

#include "platform/web/page.h"

// The page has one live region for all its windows.
void announce_status(native::Widget*, std::string_view text) { page::announce(text); }
