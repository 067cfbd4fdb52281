#include "platform/label.h"

#include "platform/qt/qt_color.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/qt_text.h"

TLabel::TLabel(native::Widget* parent, int left, int top, int height, std::string_view caption,
               const LabelStyle& style)
    : QLabel(parent), sized_to_text_(style.width == 0) {
  if (style.font.face) setFont(to_qfont(style.font));
  // Captions are never markup: set before the text, so that Qt does not look for any (which pages
  // in its rich-text document code).
  setTextFormat(Qt::PlainText);
  setText(to_qstring(caption));
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette p = palette();
  p.setColor(QPalette::WindowText, to_qcolor(style.colour));
  p.setColor(QPalette::Window, to_qcolor(clBtnFace));
  setPalette(p);
  setAutoFillBackground(style.opaque);
  setGeometry(left, top, sized_to_text_ ? fontMetrics().horizontalAdvance(text()) : style.width, height);
}

std::string TLabel::Caption() const { return to_utf8(text()); }

void TLabel::SetCaption(std::string_view caption) {
  setText(to_qstring(caption));
  if (sized_to_text_) resize(fontMetrics().horizontalAdvance(text()), height());
}

void TLabel::SetHint(std::string_view hint) { setToolTip(to_qstring(hint)); }
