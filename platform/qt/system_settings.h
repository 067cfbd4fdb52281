#pragma once
// Reads what the drawing code takes from the desktop: the system colours from the
// application's palette and the user-interface face for new canvases.
class QApplication;

void load_system_settings(const QApplication& app);
