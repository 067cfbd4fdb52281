/*
 * Builds a window whose size follows from one fixed-size client widget, which also carries the
 * font and the face colours. Show places the window before it appears. LendFocus and ReturnFocus
 * work as a pair through focus_lender_, which remembers one control: a second loan before the
 * return replaces the first.
 */
#include "platform/form.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLayout>
#include <QScreen>

#include "platform/qt/qt_centring.h"
#include "platform/qt/qt_color.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/qt_tab_order.h"
#include "platform/qt/qt_text.h"

TForm::TForm(std::string_view caption, int client_width, int client_height, const TFontSpec& font) {
  setWindowTitle(to_qstring(caption));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  client_ = new QWidget(this);
  client_->setFixedSize(client_width, client_height);
  client_->setFont(to_qfont(font));
  QPalette face = client_->palette();
  face.setColor(QPalette::Window, to_qcolor(clBtnFace));
  face.setColor(QPalette::WindowText, to_qcolor(clWindowText));
  client_->setPalette(face);
  // A plain child widget paints its palette's Window colour only when told to fill its background.
  client_->setAutoFillBackground(true);
  setCentralWidget(client_);
  // The window is held at its layout's size hint, so the fixed client area and the menu bar decide
  // it and the user cannot resize it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TForm::SetIcon(std::string_view name) {
  QIcon icon;
  for (const int size : {16, 32, 48})
    icon.addFile(QStringLiteral(":/%1-%2.png").arg(to_qstring(name)).arg(size), QSize(size, size));
  setWindowIcon(icon);
}

// Centred in the screen's work area when first shown.
void TForm::Show() {
  if (const QScreen* screen = QGuiApplication::primaryScreen(); screen && !isVisible()) {
    // Gives the window its final size first, since the centring reads the frame's size.
    adjustSize();
    centre_in_work_area(*this, *screen);
  }
  show();
}

void TForm::SetTabOrder(std::initializer_list<native::Widget*> controls) { chain_tab_order(controls); }

// The client area's focus child is the control that last had the focus, even while the menu bar
// has the keyboard (Start chosen from the bar).
void TForm::LendFocus(native::Widget* holder) {
  focus_lender_ = client_->focusWidget();
  holder->setFocus(Qt::OtherFocusReason);
}

void TForm::ReturnFocus() {
  // With no lender, because nothing had the focus, it stays with the holder.
  if (focus_lender_) focus_lender_->setFocus(Qt::OtherFocusReason);
  focus_lender_ = nullptr;
}
