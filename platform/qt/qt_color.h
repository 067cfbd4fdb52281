/*
 * Resolves a TColor through ColorToRGB and makes it an opaque QColor.
 */
#pragma once
#include <QColor>

#include "platform/colors.h"

inline QColor to_qcolor(TColor c) { return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | ColorToRGB(c))); }
