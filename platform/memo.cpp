/*
 * Sets up a text box for display only and filters its key presses, passing on all but Enter.
 */
#include "platform/memo.h"

#include <QKeyEvent>

TMemo::TMemo(QWidget* parent, int left, int top, int width, int height, const QStringList& lines)
    : QPlainTextEdit(parent) {
  setGeometry(left, top, width, height);
  setPlainText(lines.join(QLatin1Char('\n')));
  setReadOnly(true);
  // Has to follow setReadOnly, which sets interaction flags of its own.
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setUndoRedoEnabled(false);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
}

void TMemo::keyPressEvent(QKeyEvent* event) {
  // Key_Enter is the keypad's key. An accepted event goes no further up the parent chain.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}
