#include "platform/qt/title_bar.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QVersionNumber>

void title_bars_follow_window_flags() {
  // Ours is declared against this minor version's private interface, which the next may change.
  const QVersionNumber running = QVersionNumber::fromString(QLatin1StringView(qVersion()));
  const bool same_qt = running.majorVersion() == QT_VERSION_MAJOR && running.minorVersion() == QT_VERSION_MINOR;
  if (!same_qt || !QGuiApplication::platformName().startsWith(QLatin1StringView("wayland")) ||
      !qEnvironmentVariableIsEmpty("QT_WAYLAND_DECORATION"))
    return;
  // The title bar is a plugin of the program's own (title_bar_plugin/), which Qt finds among the
  // plugins in this folder and loads with the first window.
  QCoreApplication::addLibraryPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" SPREZOLIN_PLUGINS));
  qputenv("QT_WAYLAND_DECORATION", "sprezolin");
}
