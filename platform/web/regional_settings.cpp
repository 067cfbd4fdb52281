#include "platform/regional_settings.h"

#include "platform/web/page.h"

// The browser's language stands for the regional settings; the page reports its changes.
std::string system_decimal_separator() { return page::decimal_separator(); }
