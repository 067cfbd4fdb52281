#include "platform/qt/desktop_startup.h"

#include <QApplication>
#include <QStyleFactory>

#include "platform/qt/keyboard_activation.h"
#include "platform/qt/system_settings.h"
#include "platform/qt/title_bar.h"

void start_as_the_program(QApplication& app) {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // Lets the desktop match the window to its menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Sprezolin"));
  title_bars_follow_window_flags();
  load_system_settings(app);
  activate_windows_on_keyboard_input(app);
}
