#include "info_windows/Unit3.h"

Tform3* form3 = nullptr;

Tform3::Tform3(QWidget* owner) : QDialog(owner) {
  setWindowTitle(QStringLiteral("Opis programu"));
  setFixedSize(432, 329);
}
