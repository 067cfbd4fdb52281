/*
 * Adapts a Qt push button to the program's own button interface, passing clicks to a replaceable
 * handler.
 */
#include "platform/button.h"

#include "platform/qt/qt_font.h"
#include "platform/qt/qt_text.h"

TButton::TButton(native::Widget* parent, int left, int top, int width, int height, std::string_view caption,
                 const TFontSpec& font)
    : QPushButton(to_qstring(caption), parent) {
  setGeometry(left, top, width, height);
  setFont(to_qfont(font));
  // OnClick is looked up at each click, so it may be set later or stay empty.
  connect(this, &QPushButton::clicked, this, [this] {
    if (OnClick) OnClick();
  });
}

void TButton::SetDefault(bool is_default) { setDefault(is_default); }
void TButton::SetFocus() { setFocus(); }
