#pragma once
// Between our UTF-8 texts and Qt's strings.
#include <QString>
#include <string>
#include <string_view>

inline QString to_qstring(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string to_utf8(const QString& text) { return text.toStdString(); }
