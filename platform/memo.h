#pragma once
// A read-only multi-line text box: stored lines, each shown on a line of its own and wrapped
// at the box's width, no scroll bars. Its text can be selected and copied, not changed.
#include <QPlainTextEdit>
#include <QStringList>

class TMemo : public QPlainTextEdit {
 public:
  TMemo(QWidget* parent, int left, int top, int width, int height, const QStringList& lines);

 protected:
  // Enter stays in the box, so that it does not reach the window's default button.
  void keyPressEvent(QKeyEvent* event) override;
};
