// rys_1 draws the spring view into a fresh bitmap and shows it in one copy; rys_tlo does the
// same for the empty plots; rys_2 extends the traces on wykres2's own picture. A bitmap that
// cannot be had skips its picture: the last one stays on screen and the next call tries again.
#include <new>

#include "drawing/spring_view.h"
#include "main_window/Unit1.h"
#include "platform/image_control.h"
#include "platform/scroll_bar.h"

using namespace Unit1;

void TForm1::rys_1() {
  const SpringState state{masa1->Position(), masa, kspr, amp, czas};
  SpringFrame motion;
  try {
    TBitmap frame(kSpringViewWidth, kSpringViewHeight);
    motion = draw_spring_view(frame.Canvas(), state);
    wykres1->Canvas().Draw(0, 0, frame);
  } catch (const std::bad_alloc&) {
    motion = spring_motion(state);
  }
  omega0 = motion.omega0;
  wychylenie = motion.wychylenie;
  rys_2(wychylenie, omega0);
}

void TForm1::rys_tlo() {
  try {
    TBitmap background(kPlotsWidth, kPlotsHeight);
    draw_plot_background(background.Canvas());
    wykres2->Canvas().Draw(0, 0, background);
  } catch (const std::bad_alloc&) {
  }
}

void TForm1::rys_2(double wychylenie_teraz, double omega0_teraz) {
  try {
    draw_plot_step(wykres2->Canvas(), plot, czas, amp, wychylenie_teraz, omega0_teraz);
  } catch (const std::bad_alloc&) {  // wykres2's own picture could not be made
  }
}
