/*
 * Copies five colours of the application's palette and the family of the desktop's general font
 * into the program's own settings. The values are taken at the call, so a later palette change
 * needs another call.
 */
#include "platform/qt/system_settings.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>

#include "platform/canvas.h"
#include "platform/colors.h"

void load_system_settings(const QApplication& app) {
  const QPalette p = app.palette();
  const auto rgb = [&](QPalette::ColorRole role) { return static_cast<std::uint32_t>(p.color(role).rgb()); };
  set_system_color(SystemColor::BtnFace, rgb(QPalette::Button));
  set_system_color(SystemColor::WindowText, rgb(QPalette::WindowText));
  set_system_color(SystemColor::Window, rgb(QPalette::Base));
  set_system_color(SystemColor::BtnShadow, rgb(QPalette::Dark));
  set_system_color(SystemColor::BtnHighlight, rgb(QPalette::Light));
  set_default_ui_face(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family().toStdString());
}
