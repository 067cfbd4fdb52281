// The desktop's digests: text from Qt's renderer, after the program's own start-up.
#include <QApplication>

#include "platform/qt/desktop_startup.h"
#include "tools/prove/frame_digest/frame_digest.h"

int main(int argc, char** argv) {
  int qt_argc = 1;
  QApplication app(qt_argc, argv);
  start_as_the_program(app);
  return frame_digest_main(argc, argv);
}
