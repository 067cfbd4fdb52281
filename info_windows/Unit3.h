#pragma once
// The description window: the physics and the use of the program as formatted text.
#include <QDialog>

class Tform3 : public QDialog {
 public:
  explicit Tform3(QWidget* owner);
};

extern Tform3* form3;
