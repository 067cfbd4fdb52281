#pragma once
// The about window.
#include <QDialog>

class Tform2 : public QDialog {
 public:
  explicit Tform2(QWidget* owner);
};

extern Tform2* form2;
