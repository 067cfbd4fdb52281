#include "platform/regional_settings.h"

#include <QByteArray>
#include <QLocale>

// Read afresh from the user's settings each time (Qt's system locale is fixed at start-up), in
// the order the C library takes them.
std::string system_decimal_separator() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const QByteArray value = qgetenv(variable);
    if (value.isEmpty()) continue;
    const QByteArray name = value.split('.').front().split('@').front();
    if (name == "C" || name == "POSIX") return ".";
    const QString sep = QLocale(QString::fromLatin1(name)).decimalPoint();
    return sep.isEmpty() ? std::string(".") : sep.toStdString();
  }
  return ".";
}
