#pragma once
// A bevel with the bottom-line shape, lowered: an etched line along the bottom of its area, a
// button-shadow row above a button-highlight row, across the full width. The rest of the area
// shows what lies behind it.
#include "native_types.h"

class TBevel : public native::Bevel {
 public:
  TBevel(native::Widget* parent, int left, int top, int width, int height);
};
