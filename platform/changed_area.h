#pragma once
// What the drawings of one event changed in a picture, gathered so that the toolkit is asked to
// show it once, when the event has been handled: a tick draws a dozen shapes, and each request to
// show a part of a picture has a fixed cost (a copy to a canvas in the browser, a call to the
// system on Windows).
#include <algorithm>

struct ChangedArea {
  int left = 0, top = 0, right = 0, bottom = 0;  // while pending
  bool pending = false;

  // Adds the box [left, right) x [top, bottom); true when nothing was pending before it.
  bool add(int l, int t, int r, int b) {
    if (r <= l || b <= t) return false;
    if (!pending) {
      pending = true;
      left = l, top = t, right = r, bottom = b;
      return true;
    }
    left = std::min(left, l), top = std::min(top, t);
    right = std::max(right, r), bottom = std::max(bottom, b);
    return false;
  }
};
