// Sprezolin: a mass on a spring, animated and plotted.
#include <QApplication>
#include <QStyleFactory>

#include "main_window/Unit1.h"
#include "platform/qt/keyboard_activation.h"
#include "platform/qt/system_settings.h"
#include "platform/qt/title_bar.h"

int main(int argc, char** argv) {
  // The program takes no command line: Qt sees only the program's name.
  int qt_argc = argc > 0 ? 1 : 0;
  QApplication app(qt_argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // Lets the desktop match the window to its menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Sprezolin"));
  title_bars_follow_window_flags();
  load_system_settings(app);
  activate_windows_on_keyboard_input(app);
  TForm1 window;
  // 0 when the window is closed; "Koniec" leaves the loop with 1.
  return QApplication::exec();
}
