/*
 * Shows an error message with a single OK button and returns once the user closes it. The box
 * centres itself in the work area of its screen as it is shown.
 */
#include "platform/message_box.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include "platform/qt/qt_centring.h"
#include "platform/qt/qt_text.h"

namespace {
class ErrorBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    // The base class places the dialog itself while showing it, so the centring comes after.
    QMessageBox::showEvent(event);
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen) centre_in_work_area(*this, *screen);
  }
};
}  // namespace

void show_error_box(native::Widget* owner, std::string_view caption, std::string_view text) {
  ErrorBox box(QMessageBox::Critical, to_qstring(caption), to_qstring(text), QMessageBox::NoButton, owner);
  QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.exec();
}
