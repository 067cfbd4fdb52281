#pragma once
// What the two information windows have in common: their frame, the side picture, the heading
// block, the credit line and the OK button. The look of each part is described here once; each
// window's layout says only where its parts stand.
#include <QString>

#include "platform/colors.h"
#include "platform/rich_edit.h"

class QDialog;
class QFont;
class QLabel;
class QPushButton;
class QWidget;
class TImage;

// A label or static text: face and character height in pixels (no face: the window's font).
struct TextPart {
  const char* text;
  const char* face;
  int pixels;
  TColor colour;
  TFontStyles style;
  bool opaque;  // a static text: a window of its own, filled with the window's background
};

inline constexpr TextPart kFamilyHeading{"Fizyka", "Arial Black", 26, clWindowText, 0, false};
inline constexpr TextPart kSubtitle{"Pomoce dydaktyczne z fizyki", nullptr, 0, clWindowText, 0, false};
inline constexpr TextPart kTitle{"Sprezolin", "Arial", 20, clBlue, fsBold, true};
inline constexpr TextPart kFreewareMark{"Freeware", "Arial", 11, clRed, 0, true};
inline constexpr TextPart kCreditLine{"Autor: zespół dydaktyczny", "Arial", 11, clWindowText, 0, false};

QFont font_px(const char* face, int pixels, TFontStyles style = 0);

// A fixed client area, the system menu and close box only, the window font, the button-face
// background; centred on the screen when shown; Esc does not close it.
void setup_info_window(QDialog* window, const QString& caption, int width, int height, const QFont& font);

// Sized to its text from (left, top), with the given height.
QLabel* make_text(QWidget* parent, int left, int top, int height, const TextPart& part);

// The side picture at its own size from the control's top-left corner, clipped to the control.
TImage* make_side_picture(QWidget* parent, int left, int top, int width, int height);

// "OK", the default button; closes the window with result 1.
QPushButton* make_ok_button(QDialog* window, int left, int top, int width, int height);
