// The sliders keep the parameters, Start/Pauza/Kontynuacja and the timer run the simulation.
#include <cmath>
#include <string>

#include "main_window/Unit1.h"
#include "main_window/run_rules.h"
#include "platform/image_control.h"
#include "platform/label.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/scroll_bar.h"
#include "platform/status_message.h"
#include "platform/timer.h"

using namespace Unit1;

namespace {

// The values are whole thousandths or hundredths, so scaling and rounding gives their digits
// exactly, in the same way on every platform and whatever the C library's locale.
std::string fixed(double value, int decimals) {
  long scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  const long units = std::lround(value * static_cast<double>(scale));
  std::string fraction = std::to_string(units % scale);
  fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
  return std::to_string(units / scale) + DecimalSeparator + fraction;
}

}  // namespace

void TForm1::masa1Change(TObject*) {
  masa = masa_of(masa1->Position());
  Label5->SetCaption(fixed(masa, 3) + " [kg]");
  czas = 0;
  rys_1();
}

// The spring constant lets the time run on, so a running trace bends to the new frequency.
void TForm1::kspr1Change(TObject*) {
  kspr = kspr_of(kspr1->Position());
  Label7->SetCaption(fixed(kspr, 2) + " [N/m]");
  rys_1();
}

void TForm1::amp1Change(TObject*) {
  amp = amp_of(amp1->Position());
  Label8->SetCaption(std::to_string(amp1->Position()) + " %");
  czas = 0;
  rys_1();
}

// While a run holds the sliders the spring picture has the focus, so that a screen reader says
// where the keyboard is and not a disabled slider; then the slider that had it takes it back.
void TForm1::set_sliders_enabled(bool enabled) {
  if (!enabled) LendFocus(wykres1);
  Start1->SetEnabled(enabled);
  amp1->SetEnabled(enabled);
  kspr1->SetEnabled(enabled);
  masa1->SetEnabled(enabled);
  if (enabled) ReturnFocus();
}

void TForm1::Start1Click(TObject*) {
  if (amp1->Position() == 0) {
    show_error_box(this, "Error", "Wybierz amplitudę drgań różną od zera !");
    return;
  }
  rys_tlo();
  set_sliders_enabled(false);
  Pauza1->SetEnabled(true);
  Kontynuacja1->SetEnabled(true);
  amp = amp_of(amp1->Position());
  masa = masa_of(masa1->Position());
  kspr = kspr_of(kspr1->Position());
  rys_1();
  Timer1->SetEnabled(true);
  announce_status(this, "Przebieg rozpoczęty");
}

// A screen reader hears of a pause or a continuation only where it changes something.
void TForm1::Pauza1Click(TObject*) {
  const bool was_ticking = Timer1->Enabled();
  Timer1->SetEnabled(false);
  if (was_ticking) announce_status(this, "Przebieg wstrzymany");
}

void TForm1::Kontynuacja1Click(TObject*) {
  const bool was_ticking = Timer1->Enabled();
  Timer1->SetEnabled(true);
  if (!was_ticking) announce_status(this, "Przebieg wznowiony");
}

void TForm1::Timer1Timer(TObject*) {
  rys_1();
  czas = after_tick(czas);
  if (run_over(czas)) koniec();
}

void TForm1::koniec() {
  Timer1->SetEnabled(false);
  set_sliders_enabled(true);
  amp = 0;
  czas = 0;
  amp1->SetPosition(0);
  announce_status(this, "Przebieg zakończony, amplituda 0 %");
}
