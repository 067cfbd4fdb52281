#pragma once
#include <QString>

// The user's decimal separator, or a point where the settings give none.
QString system_decimal_separator();
