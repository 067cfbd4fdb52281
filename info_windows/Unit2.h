#pragma once
// The about window: the heading block, the terms of use and the program's web address.
#include <QDialog>

class QLabel;
class QPushButton;
class TBevel;
class TImage;
class TMemo;

class Tform2 : public QDialog {
 public:
  explicit Tform2(QWidget* owner);

  QPushButton* OKButton;
  TImage* Image1;
  QLabel* StaticText6;
  TMemo* Memo1;
  QLabel* StaticText8;
  QLabel* Label1;
  TBevel* Bevel1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
};

extern Tform2* form2;
