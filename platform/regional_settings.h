#pragma once
#include <string>

// The user's decimal separator, or a point where the settings give none.
std::string system_decimal_separator();
