#include "platform/regional_settings.h"

#include "win32_api.h"

// The user's own setting, read afresh each time: the main window reads it again when Windows
// announces a change of the regional settings.
std::string system_decimal_separator() {
  wchar_t separator[LOCALE_NAME_MAX_LENGTH] = {};
  if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, LOCALE_NAME_MAX_LENGTH) <= 1) return ".";
  return to_utf8(separator);
}
