// The title bar Qt draws on Wayland when the compositor leaves decorations to the client. Qt's
// own one always draws minimise, maximise and close; this one draws the buttons the window's
// flags ask for, as window managers on X11 do, and no maximise button on a fixed-size window.
// Every window of this program has a fixed size, so the border offers no resizing either.
//
// A Qt plugin of its own, so that the program takes in Qt's Wayland client only where it runs on
// Wayland: there title_bar.cpp names it, and Qt loads it with the window.
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QVarLengthArray>
#include <QWindow>

#include "platform/qt/title_bar_plugin/wayland_decoration_api.h"

namespace {

using QtWaylandClient::QWaylandAbstractDecoration;
using QtWaylandClient::QWaylandInputDevice;

// Left, top, right, bottom: the title bar is the 30 pixels on top, and the content starts at (3,
// 30).
constexpr QMargins kMargins(3, 30, 3, 3);
constexpr int kButton = 18;
constexpr int kSpacing = 5;
constexpr int kRightMargin = 8;
constexpr int kIcon = 22;

enum class Button { None, Close, Maximise, Minimise };

// Painting and hit testing both take their places from buttons() and slot(), so a button answers
// where it is drawn; a change to either moves both.
class FlagTitleBar : public QWaylandAbstractDecoration {
 public:
  // No shadow is drawn, so the margins with and without shadows are the same.
  QMargins margins(MarginsType type) const override { return type == ShadowsOnly ? QMargins() : kMargins; }

  // In the side and bottom borders the event is taken but starts nothing.
  bool handleMouse(QWaylandInputDevice* device, const QPointF& local, const QPointF&, Qt::MouseButtons buttons,
                   Qt::KeyboardModifiers) override {
    const bool in_content = content().contains(local);
    if (!in_content && local.y() < kMargins.top()) on_title_bar(device, local, buttons);
    // The click and release tests compare the new buttons with the ones stored here, so storing
    // comes after on_title_bar; stored earlier, no change would show. Events over the content are
    // stored too, to keep the comparison current.
    setMouseButtons(buttons);
    return !in_content;
  }

  // Touch acts on the press itself, without waiting for a release as the mouse does: a button
  // works at once, and any other place on the bar starts a move.
  bool handleTouch(QWaylandInputDevice* device, const QPointF& local, const QPointF&, QEventPoint::State state,
                   Qt::KeyboardModifiers) override {
    if (state != QEventPoint::Pressed || local.y() >= kMargins.top()) return false;
    if (const Button b = button_at(local); b != Button::None)
      press(b);
    else
      startMove(device, Qt::LeftButton);
    return true;
  }

 protected:
  void paint(QPaintDevice* device) override {
    // The device counts physical pixels, the layout logical ones: 612 pixels at a ratio of 2 give
    // a frame 306 wide, which is a content of 300 and two borders of 3.
    const QRectF frame(QPointF(), QSizeF(device->width(), device->height()) / device->devicePixelRatio());
    const QPalette palette;
    const bool active = QGuiApplication::focusWindow() == window();
    const QColor ink = palette.color(active ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);

    QPainter p(device);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRoundedRect(frame, 3, 3);
    QPainterPath inside;
    inside.addRect(content());
    // The content's rectangle is cut out, so only the frame around it is filled. Focus changes the
    // ink, not this background.
    p.fillPath(outline.subtracted(inside), palette.color(QPalette::Active, QPalette::Window));

    qreal title_left = kMargins.left() + kSpacing;
    if (has(Qt::WindowSystemMenuHint) && !window()->icon().isNull()) {
      window()->icon().paint(&p, icon_rect().toRect());
      title_left = icon_rect().right() + kSpacing;
    }
    const auto shown = buttons();
    // The last slot is the leftmost button. With content 300 wide, three buttons end the title at
    // 234 - 5 = 229, and none at 306 - 8 - 5 = 293.
    const qreal title_right = (shown.isEmpty() ? frame.right() - kRightMargin : slot(shown.size() - 1).left()) - kSpacing;
    QFont font = p.font();
    font.setPixelSize(14);
    p.setFont(font);
    p.setPen(ink);
    p.save();
    // The title is centred on the whole frame, not on the free space, so a long one is clipped
    // where it would run under the icon or the buttons.
    p.setClipRect(QRectF(title_left, 0, title_right - title_left, kMargins.top()));
    p.drawText(QRectF(0, 0, frame.width(), kMargins.top()), Qt::AlignCenter | Qt::TextSingleLine, window()->title());
    p.restore();

    for (qsizetype i = 0; i < shown.size(); ++i) draw(p, shown[i], slot(i), ink);
  }

 private:
  QRectF content() const {
    return QRectF(kMargins.left(), kMargins.top(), window()->width(), window()->height());
  }

  QRectF icon_rect() const { return QRectF(kMargins.left() + kSpacing, 4, kIcon, kIcon); }

  // Buttons from the right edge inwards; slot 0 is the rightmost.
  QRectF slot(qsizetype i) const {
    const qreal right = content().right() + kMargins.right() - kRightMargin;
    // With content 300 wide the right limit is 303 + 3 - 8 = 298, so slot 0 starts at 280, slot 1
    // at 257 and slot 2 at 234, all 6 from the top.
    return QRectF(right - kButton - i * (kButton + kSpacing), (kMargins.top() - kButton) / 2, kButton, kButton);
  }

  bool has(Qt::WindowType hint) const {
    Qt::WindowFlags flags = window()->flags();
    // A plain window that names no button gets them all, as on X11.
    constexpr Qt::WindowFlags all = Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint;
    if (window()->type() == Qt::Window && !(flags & Qt::CustomizeWindowHint) && !(flags & all)) flags |= all;
    return flags.testFlag(hint);
  }

  // The order here gives the slots, and a button left out leaves no gap: without maximise,
  // minimise moves to slot 1.
  QVarLengthArray<Button, 3> buttons() const {
    QVarLengthArray<Button, 3> shown;
    if (has(Qt::WindowCloseButtonHint)) shown.append(Button::Close);
    if (has(Qt::WindowMaximizeButtonHint) && window()->minimumSize() != window()->maximumSize())
      shown.append(Button::Maximise);
    if (has(Qt::WindowMinimizeButtonHint)) shown.append(Button::Minimise);
    return shown;
  }

  Button button_at(const QPointF& local) const {
    const auto shown = buttons();
    for (qsizetype i = 0; i < shown.size(); ++i)
      if (slot(i).contains(local)) return shown[i];
    return Button::None;
  }

  void on_title_bar(QWaylandInputDevice* device, const QPointF& local, Qt::MouseButtons buttons) {
    const bool menu = has(Qt::WindowSystemMenuHint);
    // These clicks end here even when the window has no system menu, so they never start a move.
    if (isRightClicked(buttons) || (isLeftClicked(buttons) && icon_rect().contains(local))) {
      if (menu) showWindowMenu(device);
      return;
    }
    const Button b = button_at(local);
    if (isLeftClicked(buttons)) {
      pressed_ = b;
      if (b == Button::None) startMove(device, buttons);
    } else if (isLeftReleased(buttons)) {
      // A button acts only when the press and the release fall on the same one; sliding off it
      // before letting go cancels.
      if (b != Button::None && b == pressed_) press(b);
      pressed_ = Button::None;
    }
  }

  void press(Button b) {
    switch (b) {
      case Button::Close: window()->close(); break;
      // The exclusive or flips only the maximised state, so the same button also restores the
      // window.
      case Button::Maximise: window()->setWindowStates(window()->windowStates() ^ Qt::WindowMaximized); break;
      case Button::Minimise: window()->setWindowState(Qt::WindowMinimized); break;
      case Button::None: break;
    }
  }

  // The pen and the render hint are restored at the end, so one button's settings don't reach the
  // next.
  void draw(QPainter& p, Button b, const QRectF& r, const QColor& ink) const {
    p.save();
    p.setPen(QPen(ink, 2));
    const QPointF c = r.center();
    switch (b) {
      case Button::Close: {
        // For an 18-pixel button this is about 3.9, a cross nearly 8 pixels wide.
        const qreal h = r.height() / 4.6;
        p.drawLine(c + QPointF(-h, -h), c + QPointF(h, h));
        p.drawLine(c + QPointF(-h, h), c + QPointF(h, -h));
        break;
      }
      case Button::Maximise:
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(ink, 1));
        p.drawRect(r.adjusted(4, 5, -4, -5));
        // A second line just under the top edge thickens it, like a small window's title bar.
        p.drawLine(QPointF(r.left() + 4, r.top() + 6), QPointF(r.right() - 4, r.top() + 6));
        break;
      case Button::Minimise:
        p.setRenderHint(QPainter::Antialiasing, false);
        p.drawLine(QPointF(r.left() + 5, r.bottom() - 5), QPointF(r.right() - 5, r.bottom() - 5));
        break;
      case Button::None: break;
    }
    p.restore();
  }

  // The button under the last left press, or None when that press began a move.
  Button pressed_ = Button::None;
};

}  // namespace

class SprezolinTitleBarPlugin : public QtWaylandClient::QWaylandDecorationPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QWaylandDecorationFactoryInterface_iid FILE "title_bar_decoration.json")

 public:
  QWaylandAbstractDecoration* create(const QString&, const QStringList&) override { return new FlagTitleBar; }
};

#include "title_bar_decoration.moc"
