#pragma once
// The about window: the heading block, the terms of use and the program's web address.
#include "platform/bevel.h"
#include "platform/button.h"
#include "platform/dialog.h"
#include "platform/image_control.h"
#include "platform/label.h"
#include "platform/memo.h"

class Tform2 : public TDialog {
 public:
  explicit Tform2(native::Widget* owner);

  TButton* OKButton;
  TImage* Image1;
  TLabel* StaticText6;
  TMemo* Memo1;
  TLabel* StaticText8;
  TLabel* Label1;
  TBevel* Bevel1;
  TLabel* Label2;
  TLabel* Label3;
  TLabel* Label4;
};

extern Tform2* form2;
