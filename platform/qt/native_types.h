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
#include <QTextEdit>
#include <QWidget>
#include <functional>

class TBitmap;

namespace native {

using Object = QObject;
using Widget = QWidget;
using Label = QLabel;
using MenuBar = QMenuBar;
using MenuCommand = QAction;
using DropDown = QMenu;
using Dialog = QDialog;
using Button = QPushButton;

// Keeps Enter, so that it does not reach the window's default button.
class Memo : public QPlainTextEdit {
 public:
  explicit Memo(QWidget* parent) : QPlainTextEdit(parent) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// Keeps Enter, as the memo does,.
class RichEdit : public QTextEdit {
 public:
  explicit RichEdit(QWidget* parent) : QTextEdit(parent) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override;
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
