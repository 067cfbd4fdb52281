// The smallest Qt Widgets program to compare with: an empty main window with a menu bar, ending
// after its first paint, or, with --stay, staying open like an idle program.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyleFactory>
#include <cstring>
#include <memory>

#include "first_paint.h"

int main(int argc, char** argv) {
  const bool stay = argc > 1 && std::strcmp(argv[1], "--stay") == 0;
  int qt_argc = argc > 0 ? 1 : 0;
  QApplication app(qt_argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Minimal"));
  window.menuBar()->addAction(QStringLiteral("Start"));
  auto* client = new QWidget(&window);
  client->setFixedSize(632, 434);
  window.setCentralWidget(client);
  std::unique_ptr<QuitAfterFirstPaint> probe;
  if (!stay) probe = std::make_unique<QuitAfterFirstPaint>(client);
  window.show();
  return QApplication::exec();
}
