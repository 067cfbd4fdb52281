#include "info_windows/Unit2.h"

Tform2* form2 = nullptr;

Tform2::Tform2(QWidget* owner) : QDialog(owner) {
  setWindowTitle(QStringLiteral("O programie"));
  setFixedSize(403, 327);
}
