#pragma once
// The toolkit classes that our window types stand on, on the desktop: Qt Widgets. Each window
// type of platform/ derives from one of these; the forms see only the window types' own
// operations, so the same forms build on every toolkit.
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegion>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QWidget>
#include <functional>

class TBitmap;

namespace native {

using Object = QObject;
using Widget = QWidget;
using Label = QLabel;
using MenuCommand = QAction;
using Dialog = QDialog;
using Button = QPushButton;

// Keeps Enter, so that it does not reach the window's default button.
class Memo : public QPlainTextEdit {
 public:
  explicit Memo(QWidget* parent) : QPlainTextEdit(parent) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// Keeps Enter, as the memo does. What is written into it before it is first shown goes into its
// document as one edit, which the box then reports once: a screen reader hears of the whole text
// as the window opens, not of every run as it was written.
class RichEdit : public QTextEdit {
 public:
  explicit RichEdit(QWidget* parent) : QTextEdit(parent) {}

 protected:
  // Before each edit: until the box is first shown, its edits join one edit block.
  void join_opening_edit();
  void end_opening_edit();
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QTextCursor opening_edit_;  // holds the edit block open
  bool shown_ = false;
};

// With a screen reader, Qt's accessibility bridge holds each key until the reader has seen it and
// then posts it again, a copy that comes to the window after keys pressed later may have, and for
// a posted key press Qt makes a second shortcut override, without the key's scan code. The bar's
// "Alt alone" toggle read both: a posted Alt armed it again after Alt+M had opened a drop-down,
// and its release closed the drop-down; a posted key of before disarmed it between Alt's press
// and release, and Alt alone did nothing. The bar reads the keyboard's keys only.
class MenuBar : public QMenuBar {
 public:
  explicit MenuBar(QWidget* parent) : QMenuBar(parent) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const QEvent* posted_key_ = nullptr;  // the posted key on its way from its window
};

// Under a screen reader a key can come back from the accessibility bridge after the drop-down has
// opened although it was pressed before: the Alt of Alt+M, when the reader answered after the M
// had opened the drop-down. Posted to the window it was pressed in, it would be handed to the
// drop-down, which takes an Alt press for the user leaving it. While it is open, the drop-down
// drops a posted key meant for another window.
class DropDown : public QMenu {
 public:
  DropDown(const QString& title, QWidget* parent);
};

class Bevel : public QWidget {
 public:
  explicit Bevel(QWidget* parent) : QWidget(parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A main window that tells when the user's regional settings change.
class MainWindow : public QMainWindow {
 public:
  std::function<void()> OnSettingChange;

 protected:
  void changeEvent(QEvent* event) override;
};

// Up and Page Up step left, Down and Page Down right, as on the classic desktop.
class ScrollBar : public QScrollBar {
 public:
  explicit ScrollBar(QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// Shows a bitmap and repaints from it only what was asked for.
class Image : public QWidget {
 public:
  explicit Image(QWidget* parent);

 protected:
  // Asks for a repaint of the changed area only, less what is already due to be repainted.
  void changed(int left, int top, int right, int bottom);
  virtual const TBitmap* shown() const = 0;
  void paintEvent(QPaintEvent* event) override;

 private:
  QRegion pending_;  // already asked to be repainted and not painted since
};

}  // namespace native
