#pragma once
// A picture shown at a dpi above 96 is scaled pixel by pixel, never smoothed: each device pixel
// shows the picture's pixel under its centre, so at 200 % every pixel is a 2 x 2 block and at
// 125 % every fourth is doubled. The same device pixel always shows the same picture pixel,
// whichever part of the picture is repainted.

// The picture's pixel that device pixel `device` shows, along one axis.
constexpr int source_pixel(int device, int dpi) { return (2 * device + 1) * 96 / (2 * dpi); }

// The first device pixel that shows picture pixel `source` (or a later one): the edge of a
// picture area on the device.
constexpr int device_edge(int source, int dpi) {
  int device = source * dpi / 96;
  while (device > 0 && source_pixel(device - 1, dpi) >= source) --device;
  while (source_pixel(device, dpi) < source) ++device;
  return device;
}
