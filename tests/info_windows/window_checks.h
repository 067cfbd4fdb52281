/*
 * Compares the labels of a window with a table of expected values. A layout test passes one
 * ExpectedText per label to check_texts, whose checks are all non-fatal, so one wrong label does
 * not hide the results of the next.
 */
#pragma once
// Checks that both information windows' layout tests use.
#include <gtest/gtest.h>

#include <QFont>
#include <QLabel>
#include <QPalette>

#include "platform/qt/qt_color.h"

// Has no width, because that depends on the font in use; check_texts measures the text instead.
// The label is borrowed and must not be null.
struct ExpectedText {
  const char* name;
  QLabel* label;
  int left, top, height;
  const char* text;
  const char* face;
  int pixels;
  bool bold, underline;
  TColor colour;
  bool opaque;
};

inline void check_texts(std::initializer_list<ExpectedText> texts) {
  for (const ExpectedText& t : texts) {
    SCOPED_TRACE(t.name);
    const QFont f = t.label->font();
    EXPECT_EQ(t.label->text(), QString::fromUtf8(t.text));
    EXPECT_EQ(t.label->pos(), QPoint(t.left, t.top));
    EXPECT_EQ(t.label->height(), t.height);
    // Sized to its text, so nothing of it is cut off.
    EXPECT_GE(t.label->width(), t.label->fontMetrics().horizontalAdvance(t.label->text()));
    EXPECT_EQ(f.family(), QString::fromUtf8(t.face));
    EXPECT_EQ(f.pixelSize(), t.pixels);
    EXPECT_EQ(f.bold(), t.bold);
    EXPECT_EQ(f.underline(), t.underline);
    EXPECT_FALSE(f.italic());
    EXPECT_EQ(t.label->palette().color(QPalette::WindowText), to_qcolor(t.colour));
    EXPECT_EQ(t.label->autoFillBackground(), t.opaque);
    EXPECT_EQ(t.label->focusPolicy(), Qt::NoFocus);
  }
}
