// rys_1 draws the spring view into a fresh bitmap and shows it in one copy; rys_tlo does the
// same for the empty plots; rys_2 extends the traces on wykres2's own picture.
#include "drawing/spring_view.h"
#include "main_window/Unit1.h"
#include "platform/image_control.h"
#include "platform/scroll_bar.h"

using namespace Unit1;

void TForm1::rys_1() {
  {
    TBitmap frame(kSpringViewWidth, kSpringViewHeight);
    const SpringFrame f = draw_spring_view(frame.Canvas(), {masa1->Position(), masa, kspr, amp, czas});
    omega0 = f.omega0;
    wychylenie = f.wychylenie;
    wykres1->Canvas().Draw(0, 0, frame);
  }
  rys_2(wychylenie, omega0);
}

void TForm1::rys_tlo() {
  TBitmap background(kPlotsWidth, kPlotsHeight);
  draw_plot_background(background.Canvas());
  wykres2->Canvas().Draw(0, 0, background);
}

void TForm1::rys_2(double wychylenie_teraz, double omega0_teraz) {
  draw_plot_step(wykres2->Canvas(), plot, czas, amp, wychylenie_teraz, omega0_teraz);
}
