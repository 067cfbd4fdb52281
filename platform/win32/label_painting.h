#pragma once
// A window's labels, painted by the window itself (native_types.h, Label).
#include "win32_api.h"

// Paints those of the window's labels that reach into `dirty`.
void paint_labels(HDC dc, const native::Widget& window, const RECT& dirty);
