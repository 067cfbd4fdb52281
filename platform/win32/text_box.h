#pragma once
// The read-only text boxes among the dialog manager's controls. A multi-line edit control asks for
// every key, Tab among them, which then moves nothing outside a dialog of the system's own: the
// box lets Tab go on to the next control (Enter still stays in it). And the dialog manager selects
// the whole text of an edit control that Tab brings the focus to, after which the arrows go on from
// its end: the box keeps its caret, so that a screen reader reads on line by line from where it is.
#include "win32_api.h"

void join_tab_order(HWND box);
