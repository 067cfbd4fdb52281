#pragma once
// What the two information windows have in common: the side picture, the heading block, the
// credit line and the OK button. The look of each part is described here once; each window's
// layout says only where its parts stand.
#include "platform/label.h"

class TButton;
class TDialog;
class TImage;

// A label or static text with its words; sized to its text.
struct TextPart {
  const char* text;
  LabelStyle style;
};

inline constexpr TextPart kFamilyHeading{"Fizyka", {{"Arial Black", 26, 0}, clWindowText, false}};
inline constexpr TextPart kSubtitle{"Pomoce dydaktyczne z fizyki", {{}, clWindowText, false}};
inline constexpr TextPart kTitle{"Sprezolin", {{"Arial", 20, fsBold}, clBlue, true}};
inline constexpr TextPart kFreewareMark{"Freeware", {{"Arial", 11, 0}, clRed, true}};
inline constexpr TextPart kCreditLine{"Autor: zespół dydaktyczny", {{"Arial", 11, 0}, clWindowText, false}};

// Sized to its text from (left, top), with the given height.
TLabel* make_text(TDialog* window, int left, int top, int height, const TextPart& part);

// The side picture at its own size from the control's top-left corner, clipped to the control.
TImage* make_side_picture(TDialog* window, int left, int top, int width, int height);

// "OK", the default button; closes the window with result 1.
TButton* make_ok_button(TDialog* window, int left, int top, int width, int height);
