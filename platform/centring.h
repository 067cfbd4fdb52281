#pragma once
// Where a window stands centred in the screen's work area.

struct ScreenArea {
  int left, top, width, height;
};

struct Position {
  int left, top;
};

// The top-left corner of a frame of width x height centred in `area`; half a pixel of room that
// cannot be split goes to the right and the bottom.
constexpr Position centred(const ScreenArea& area, int width, int height) {
  return {area.left + (area.width - width) / 2, area.top + (area.height - height) / 2};
}
