// The program's own start-up, ending after the spring view's first paint.
#include <QApplication>

#include "first_paint.h"
#include "main_window/Unit1.h"
#include "platform/image_control.h"
#include "platform/qt/desktop_startup.h"

int main(int argc, char** argv) {
  int qt_argc = argc > 0 ? 1 : 0;
  QApplication app(qt_argc, argv);
  start_as_the_program(app);
  TForm1 window;
  QuitAfterFirstPaint probe(window.wykres1);
  return QApplication::exec();
}
