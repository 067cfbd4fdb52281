/*
 * Builds a QFont sized in pixels from a TFontSpec; the style bits are tested separately, so they
 * combine.
 */
#pragma once
#include <QFont>

#include "platform/font.h"

inline QFont to_qfont(const TFontSpec& spec) {
  QFont f(QString::fromUtf8(spec.face));
  f.setPixelSize(spec.pixels);
  f.setBold((spec.style & fsBold) != 0);
  f.setItalic((spec.style & fsItalic) != 0);
  f.setUnderline((spec.style & fsUnderline) != 0);
  f.setStrikeOut((spec.style & fsStrikeOut) != 0);
  return f;
}
