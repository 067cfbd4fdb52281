#pragma once
// Raising, lowering and restoring a character format, as the description window does it for
// exponents and indices: -1 lowers, +1 raises, 0 restores.
#include "platform/rich_edit.h"

// Scales the height (to 0.7, or back by 1/0.7 for 0) and derives the offset from the new height
// (+-0.3 of it, or none); both round to the nearest twip, ties to even. The restore scales the
// height it finds, so it undoes exactly one raise or lower of a 10-point format.
CharFormat shifted_format(CharFormat format, int position);
