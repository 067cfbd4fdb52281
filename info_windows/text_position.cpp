/*
 * Scales a character format's height and derives its vertical offset.
 */
#include "info_windows/text_position.h"

#include <cmath>

CharFormat shifted_format(CharFormat format, int position) {
  const double height_factor = position == 0 ? 1.4285714285714286 : 0.7;  // 1/0.7, as near as a double gets
  const double offset_factor = 0.3 * position;
  format.height = static_cast<int>(std::llrint(format.height * height_factor));
  // Uses the height already scaled above: 200 at position -1 becomes 140, then offset -42.
  format.offset = static_cast<int>(std::llrint(format.height * offset_factor));
  return format;
}
