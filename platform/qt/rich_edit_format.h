#pragma once
// What Qt draws for a character format; the record itself rides along in user properties.
#include <QTextCharFormat>

#include "platform/rich_edit.h"

QTextCharFormat to_qt_format(const CharFormat& format);
