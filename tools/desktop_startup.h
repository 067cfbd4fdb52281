#pragma once
// What the program sets up before it draws (see app/main.cpp): the Fusion style, then the system
// colours and the user-interface face read from the desktop. The tools that must draw exactly as
// the program does start the same way.
#include <QApplication>
#include <QStyleFactory>

#include "platform/qt/system_settings.h"

inline void start_as_the_program(const QApplication& app) {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  load_system_settings(app);
}
