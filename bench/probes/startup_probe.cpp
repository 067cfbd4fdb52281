// The program's own start-up, ending after the spring view's first paint.
#include <QApplication>
#include <QStyleFactory>

#include "first_paint.h"
#include "main_window/Unit1.h"
#include "platform/image_control.h"
#include "platform/qt/keyboard_activation.h"
#include "platform/qt/system_settings.h"
#include "platform/qt/title_bar.h"

int main(int argc, char** argv) {
  int qt_argc = argc > 0 ? 1 : 0;
  QApplication app(qt_argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  title_bars_follow_window_flags();
  load_system_settings(app);
  activate_windows_on_keyboard_input(app);
  TForm1 window;
  // Watches the spring view rather than the whole window, and is attached before exec() so that
  // the event loop's first paint of it is seen. Declared after the window, it is destroyed first.
  QuitAfterFirstPaint probe(window.wykres1);
  return QApplication::exec();
}
