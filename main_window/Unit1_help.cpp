// The help menu's two windows: each is built anew when opened and destroyed when closed.
#include "info_windows/Unit2.h"
#include "info_windows/Unit3.h"
#include "main_window/Unit1.h"

void TForm1::Opisprogramu1Click(TObject*) {
  form3 = new Tform3(this);
  form3->exec();
  delete form3;
  form3 = nullptr;
}

void TForm1::Oprogramie1Click(TObject*) {
  form2 = new Tform2(this);
  form2->exec();
  delete form2;
  form2 = nullptr;
}
