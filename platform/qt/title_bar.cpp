#include "platform/qt/title_bar.h"

#include <QGuiApplication>
#include <QVersionNumber>
#include <QtPlugin>

// The title bar is built into the program; Qt finds it among its static plugins.
Q_IMPORT_PLUGIN(SprezolinTitleBarPlugin)

void title_bars_follow_window_flags() {
  // Ours is declared against this minor version's private interface, which the next may change.
  const QVersionNumber running = QVersionNumber::fromString(QLatin1StringView(qVersion()));
  const bool same_qt = running.majorVersion() == QT_VERSION_MAJOR && running.minorVersion() == QT_VERSION_MINOR;
  if (same_qt && QGuiApplication::platformName().startsWith(QLatin1StringView("wayland")) &&
      qEnvironmentVariableIsEmpty("QT_WAYLAND_DECORATION"))
    qputenv("QT_WAYLAND_DECORATION", "sprezolin");
}
