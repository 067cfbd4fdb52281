/*
 * Asks QLocale::system(), so a changed default QLocale has no effect here.
 */
#include "platform/regional_settings.h"

#include <QLocale>

QString system_decimal_separator() {
  const QString sep = QLocale::system().decimalPoint();
  return sep.isEmpty() ? QStringLiteral(".") : sep;
}
