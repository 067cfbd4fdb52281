#include "info_windows/info_parts.h"

#include <QDialog>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "info_windows/side_picture.h"
#include "platform/image_control.h"
#include "platform/jpeg_image.h"
#include "platform/qt/qt_color.h"

namespace {

// Watches its window: centres it on the screen as it is shown, and swallows Esc, which a
// dialog would otherwise take as its cancel key (these windows have no cancel button).
class InfoWindowFrame : public QObject {
 public:
  explicit InfoWindowFrame(QDialog* window) : QObject(window), window_(window) { window->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_) return false;
    if (event->type() == QEvent::Show) {
      const QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
      // The frame is known here on some platforms only; elsewhere this centres the client area.
      const QRect frame(QPoint(), window_->frameGeometry().size());
      if (screen) window_->move(screen->availableGeometry().center() - frame.center());
    }
    return event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
  }

 private:
  QDialog* window_;
};

void set_colours(QWidget* widget, TColor text, TColor background) {
  QPalette p = widget->palette();
  p.setColor(QPalette::WindowText, to_qcolor(text));
  p.setColor(QPalette::Window, to_qcolor(background));
  widget->setPalette(p);
}

}  // namespace

QFont font_px(const char* face, int pixels, TFontStyles style) {
  QFont f(QString::fromUtf8(face));
  f.setPixelSize(pixels);
  f.setBold((style & fsBold) != 0);
  f.setItalic((style & fsItalic) != 0);
  f.setUnderline((style & fsUnderline) != 0);
  f.setStrikeOut((style & fsStrikeOut) != 0);
  return f;
}

void setup_info_window(QDialog* window, const QString& caption, int width, int height, const QFont& font) {
  window->setWindowTitle(caption);
  window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint);
  window->setFixedSize(width, height);
  window->setFont(font);
  set_colours(window, clWindowText, clBtnFace);
  new InfoWindowFrame(window);
}

QLabel* make_text(QWidget* parent, int left, int top, int height, const TextPart& part) {
  auto* label = new QLabel(QString::fromUtf8(part.text), parent);
  if (part.face) label->setFont(font_px(part.face, part.pixels, part.style));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  set_colours(label, part.colour, clBtnFace);
  label->setAutoFillBackground(part.opaque);
  label->setGeometry(left, top, label->fontMetrics().horizontalAdvance(label->text()), height);
  return label;
}

TImage* make_side_picture(QWidget* parent, int left, int top, int width, int height) {
  auto* image = new TImage(parent, left, top, width, height);
  load_jpeg(*image, side_picture_jpeg());
  return image;
}

QPushButton* make_ok_button(QDialog* window, int left, int top, int width, int height) {
  auto* button = new QPushButton(QStringLiteral("OK"), window);
  button->setGeometry(left, top, width, height);
  button->setFont(font_px("MS Sans Serif", 11));
  button->setDefault(true);
  QObject::connect(button, &QPushButton::clicked, window, &QDialog::accept);
  return button;
}
