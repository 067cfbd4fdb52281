/*
 * Changes how stock Qt widgets treat certain keys, paint requests and locale changes, as a base
 * for the window types. The menu classes tell keyboard keys from posted ones by whether the event
 * is spontaneous. RichEdit holds one edit block open until it is first shown, and Image keeps in
 * pending_ what has been requested but not yet painted.
 */
#include "native_types.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include "platform/bitmap.h"
#include "platform/qt/qt_color.h"

namespace native {

namespace {
bool is_enter(const QKeyEvent* event) { return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter; }
}  // namespace

void Memo::keyPressEvent(QKeyEvent* event) {
  if (is_enter(event)) {
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void RichEdit::keyPressEvent(QKeyEvent* event) {
  if (is_enter(event)) {
    event->accept();
    return;
  }
  QTextEdit::keyPressEvent(event);
}

void RichEdit::join_opening_edit() {
  // A cursor that is not null means the block is already open: opening it again would need a
  // second end.
  if (shown_ || !opening_edit_.isNull()) return;
  opening_edit_ = QTextCursor(document());
  opening_edit_.beginEditBlock();
}

void RichEdit::end_opening_edit() {
  if (opening_edit_.isNull()) return;
  opening_edit_.endEditBlock();
  opening_edit_ = QTextCursor();
}

void RichEdit::showEvent(QShowEvent* event) {
  shown_ = true;
  // The document reports its changes only when the outermost block ends, so this comes before the
  // base class handles the show.
  end_opening_edit();
  QTextEdit::showEvent(event);
}

bool MenuBar::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::ShortcutOverride && static_cast<const QKeyEvent*>(event)->nativeScanCode() == 0) return false;
  if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
    // A key goes to its window first, then to the widget with the focus and up to the window's.
    if (watched->isWindowType()) posted_key_ = event->spontaneous() ? nullptr : event;
    // The window sees the event first and notes its address; the widgets then get the same event.
    // The pointer is only compared, never followed, so it may outlast the event.
    if (event == posted_key_) return false;
  }
  return QMenuBar::eventFilter(watched, event);
}

namespace {
// Watches its menu for good, and the whole application only between the menu's Show and Hide. The
// menu is also its QObject parent, so the filter does not outlive it.
class LateKeys : public QObject {
 public:
  explicit LateKeys(QMenu* menu) : QObject(menu), menu_(menu) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == menu_) {
      if (event->type() == QEvent::Show) QCoreApplication::instance()->installEventFilter(this);
      if (event->type() == QEvent::Hide) QCoreApplication::instance()->removeEventFilter(this);
      return false;
    }
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    // True drops the event: a posted Alt for the main window stops here, while one for the
    // drop-down's own window, or any key straight from the keyboard, goes on.
    return key && !event->spontaneous() && watched->isWindowType() && watched != menu_->windowHandle();
  }

 private:
  QMenu* menu_;
};
}  // namespace

DropDown::DropDown(const QString& title, QWidget* parent) : QMenu(title, parent) {
  installEventFilter(new LateKeys(this));
}

void Bevel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The dark row lies directly above the light one at the bottom edge: at height 10 they are rows
  // 8 and 9.
  p.fillRect(0, height() - 2, width(), 1, to_qcolor(clBtnShadow));
  p.fillRect(0, height() - 1, width(), 1, to_qcolor(clBtnHighlight));
}

void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange && OnSettingChange) OnSettingChange();
  QMainWindow::changeEvent(event);
}

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}

void ScrollBar::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
      triggerAction(SliderSingleStepSub);
      break;
    case Qt::Key_Down:
      triggerAction(SliderSingleStepAdd);
      break;
    case Qt::Key_PageUp:
      triggerAction(SliderPageStepSub);
      break;
    case Qt::Key_PageDown:
      triggerAction(SliderPageStepAdd);
      break;
    default:
      QScrollBar::keyPressEvent(event);
      // Leaves without the accept below, so that the base class decides whether the key goes on to
      // the parent.
      return;
  }
  event->accept();
}

// Qt no longer clears the background first, so paintEvent has to fill the area even when there is
// no bitmap.
Image::Image(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

// (QRegion::contains(QRect) tells only whether the two overlap, so it cannot decide this.)
void Image::changed(int left, int top, int right, int bottom) {
  // Right and bottom are exclusive. With columns 0 to 9 pending, a change from 5 to 15 asks only
  // for columns 10 to 14.
  const QRegion fresh = QRegion(left, top, right - left, bottom - top).subtracted(pending_);
  if (fresh.isEmpty()) return;
  pending_ += fresh;
  update(fresh);
}

void Image::paintEvent(QPaintEvent* event) {
  // Without this, later changes in the painted area would count as still pending and never be
  // requested again.
  pending_ -= event->region();
  QPainter p(this);
  const TBitmap* bitmap = shown();
  if (!bitmap) {
    p.fillRect(event->rect(), palette().window());
    return;
  }
  // Wraps the bitmap's own memory without copying it, at four bytes a pixel with no padding
  // between rows.
  const QImage view(reinterpret_cast<const uchar*>(bitmap->Pixels()), bitmap->Width(), bitmap->Height(),
                    bitmap->Width() * 4, QImage::Format_RGB32);
  // Rectangle by rectangle: into a rectangular clip Qt copies the picture row by row, into a region
  // (a legend's static text over the plots cuts one) it blends span by span, handing the rows of a
  // tall picture to worker threads it starts for that.
  for (const QRect& r : event->region()) {
    p.setClipRect(r);
    p.drawImage(r, view, r);
  }
}

}  // namespace native
