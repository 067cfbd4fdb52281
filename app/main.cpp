// Sprezolin: a mass on a spring, animated and plotted.
#include <QApplication>

#include "main_window/Unit1.h"
#include "platform/qt/desktop_startup.h"

int main(int argc, char** argv) {
  // The program takes no command line: Qt sees only the program's name.
  int qt_argc = argc > 0 ? 1 : 0;
  QApplication app(qt_argc, argv);
  start_as_the_program(app);
  TForm1 window;
  // 0 when the window is closed; "Koniec" leaves the loop with 1.
  return QApplication::exec();
}
