/*
 * Creates the bevel in its parent and gives it its bounds.
 */
#include "platform/bevel.h"

TBevel::TBevel(native::Widget* parent, int left, int top, int width, int height) : native::Bevel(parent) {
  set_geometry(left, top, width, height);
}
