#include "platform/qt/keyboard_activation.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

// The top-level widget whose window is the one asked for, or none.
template <typename Matches>
QWidget* top_level(Matches matches) {
  const QWidgetList tops = QApplication::topLevelWidgets();
  const auto found = std::find_if(tops.begin(), tops.end(), [&](const QWidget* top) {
    const QWindow* window = top->windowHandle();
    return window && window->handle() && matches(window);
  });
  return found == tops.end() ? nullptr : *found;
}

class KeyboardActivation : public QObject, public QAbstractNativeEventFilter {
 public:
  using QObject::QObject;

  // A key pressed on one of our windows that a modal box blocks goes to the box, which also takes
  // the keyboard: later, so that its request carries this key's time, which the server accepts.
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto kind = static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7f;
    if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE) return false;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || !modal->windowHandle() || !modal->windowHandle()->handle() ||
        QApplication::activePopupWidget())
      return false;
    auto* key = static_cast<xcb_key_press_event_t*>(message);  // a release has the same layout
    const auto box = static_cast<xcb_window_t>(modal->windowHandle()->winId());
    if (key->event == box || !top_level([&](const QWindow* w) { return w->winId() == key->event; })) return false;
    key->event = box;
    key->child = XCB_NONE;
    if (kind == XCB_KEY_PRESS) QTimer::singleShot(0, modal, [modal] { modal->activateWindow(); });
    return false;
  }

 protected:
  // A key handed by the system to a window that is not the active one makes it active, before
  // shortcuts are matched against the active window.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride || !event->spontaneous()) return false;
    const auto* window = qobject_cast<QWindow*>(watched);
    if (!window || QApplication::activePopupWidget()) return false;
    QWidget* top = top_level([&](const QWindow* w) { return w == window; });
    if (top && top->isVisible() && !top->isActiveWindow()) QApplication::setActiveWindow(top);
    return false;
  }
};

}  // namespace

void activate_windows_on_keyboard_input(QApplication& app) {
  auto* activation = new KeyboardActivation(&app);
  app.installEventFilter(activation);
  app.installNativeEventFilter(activation);
}
