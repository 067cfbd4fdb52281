// The help menu's two windows: each is built anew when opened and destroyed when closed.
#include "info_windows/Unit2.h"
#include "info_windows/Unit3.h"
#include "main_window/Unit1.h"

void TForm1::Opisprogramu1Click(TObject*) { show_modal(form3, this); }

void TForm1::Oprogramie1Click(TObject*) { show_modal(form2, this); }
