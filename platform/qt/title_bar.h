#pragma once
// Title bars that show the buttons the window flags ask for, on every platform.
//
// On X11 the window manager reads the flags. On Wayland without server-side decorations Qt draws
// the title bar itself and always shows minimise, maximise and close; this switches the program
// to a title bar of its own that reads the flags. Call it once, after the QApplication is made and
// before the first window is shown. It changes nothing on other platforms, nor when the user has
// chosen a decoration with QT_WAYLAND_DECORATION.
void title_bars_follow_window_flags();
