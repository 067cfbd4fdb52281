/*
 * Sets up a read-only text box that wraps at its own width and shows no scroll bars, with its
 * lines, font and colours all given at construction.
 */
#include "platform/memo.h"

#include "platform/qt/qt_color.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/qt_text.h"

TMemo::TMemo(native::Widget* parent, int left, int top, int width, int height,
             std::initializer_list<const char*> lines, const TFontSpec& font, TColor background)
    : native::Memo(parent) {
  setGeometry(left, top, width, height);
  QStringList text;
  for (const char* line : lines) text << QString::fromUtf8(line);
  // The breaks stand between lines only, so the last one is not followed by an empty paragraph.
  setPlainText(text.join(QLatin1Char('\n')));
  setFont(to_qfont(font));
  QPalette p = palette();
  p.setColor(QPalette::Base, to_qcolor(background));
  p.setColor(QPalette::Text, to_qcolor(clWindowText));
  setPalette(p);
  setReadOnly(true);
  // Must follow setReadOnly, which replaces these flags and would leave out selection by keyboard.
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setUndoRedoEnabled(false);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
}

void TMemo::SetAccessibleName(std::string_view name) { setAccessibleName(to_qstring(name)); }
