#include "platform/regional_settings.h"

#include <cstdint>

#include "platform/web/hooks.h"

// The browser's language stands for the regional settings; the page gives its separator whenever it
// is other than a point and when the language changes.
namespace {
// Made on first use: the main window's module asks for it as it is initialised.
std::string& separator() {
  static std::string utf8 = ".";
  return utf8;
}
}  // namespace

std::string system_decimal_separator() { return separator(); }

// Written in UTF-8.
void set_decimal_separator(int code_point) {
  const auto code = static_cast<std::uint32_t>(code_point);
  std::string& utf8 = separator();
  if (code < 0x80) {
    utf8 = std::string(1, static_cast<char>(code));
    return;
  }
  const int tail = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;  // continuation bytes
  utf8 = std::string(1, static_cast<char>(((0xF0U << (3 - tail)) & 0xFFU) | (code >> (6 * tail))));
  for (int i = tail - 1; i >= 0; --i) utf8 += static_cast<char>(0x80U | ((code >> (6 * i)) & 0x3FU));
}
