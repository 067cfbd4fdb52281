#pragma once
// Keeps the keyboard and the active window together, as a window manager would.
//
// Without a window manager the X server can leave the keyboard on a window that the toolkit does
// not count as active: a modal box asks for the focus with an old timestamp and the server ignores
// it. While the box is open the keys then go to the blocked main window and are dropped; once the
// box is gone no focus event ever comes back, so keys reach the main window's controls but the
// menu's Alt shortcuts, which need an active window, are dead.
class QApplication;

void activate_windows_on_keyboard_input(QApplication& app);
