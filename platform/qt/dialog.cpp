#include "platform/dialog.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "platform/qt/qt_centring.h"
#include "platform/qt/qt_color.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/qt_tab_order.h"
#include "platform/qt/qt_text.h"

namespace {

// Watches its window: centres it on the screen as it is shown, and swallows Esc, which a
// dialog would otherwise take as its cancel key.
class DialogFrame : public QObject {
 public:
  explicit DialogFrame(TDialog* window) : QObject(window), window_(window) { window->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_) return false;
    if (event->type() == QEvent::Show) {
      const QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
      // The frame is known here on some platforms only; elsewhere this centres the client area.
      if (screen) centre_in_work_area(*window_, *screen);
      if (window_->OnShow) window_->OnShow();
    }
    return event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
  }

 private:
  TDialog* window_;
};

}  // namespace

TDialog::TDialog(native::Widget* owner, std::string_view caption, int client_width, int client_height,
                 const TFontSpec& font)
    : QDialog(owner) {
  setWindowTitle(to_qstring(caption));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(client_width, client_height);
  setFont(to_qfont(font));
  QPalette p = palette();
  p.setColor(QPalette::WindowText, to_qcolor(clWindowText));
  p.setColor(QPalette::Window, to_qcolor(clBtnFace));
  setPalette(p);
  new DialogFrame(this);
}

void TDialog::SetTabOrder(std::initializer_list<native::Widget*> controls) { chain_tab_order(controls); }

void TDialog::SetModalResult(int result) { done(result); }

void run_modal(TDialog& window, std::function<void()> closed) {
  window.exec();
  closed();
}
