/*
 * Builds the main window and holds the simulation state that its handlers share. The constructor
 * creates the controls, connects their events and draws the first picture; from then on slider,
 * menu and timer events drive everything through that state.
 */
#include "main_window/Unit1.h"
#include "main_window/run_rules.h"

#include "platform/application.h"
#include "platform/menu.h"
#include "platform/regional_settings.h"
#include "platform/scroll_bar.h"
#include "platform/timer.h"

TForm1* Form1 = nullptr;

namespace Unit1 {
double czas = 0;
double amp = 0;
double masa = 0;
double kspr = 0;
double omega0 = 0;
double wychylenie = 0;
PlotState plot;
std::string DecimalSeparator = system_decimal_separator();
}  // namespace Unit1

using namespace Unit1;

TForm1::TForm1() : TForm("Sprezolin", 632, 434, {"Arial", 15, 0}) {
  Form1 = this;
  // The controls must exist before bind_handlers dereferences them, and Form1 must be set before
  // FormCreate shows the window through it.
  build_layout();
  bind_handlers();
  FormCreate(this);
}

TForm1::~TForm1() {
  delete Timer1;
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::bind_handlers() {
  Start1->OnClick = [this] { Start1Click(Start1); };
  Pauza1->OnClick = [this] { Pauza1Click(Pauza1); };
  Kontynuacja1->OnClick = [this] { Kontynuacja1Click(Kontynuacja1); };
  Koniec1->OnClick = [this] { Koniec1Click(Koniec1); };
  Opisprogramu1->OnClick = [this] { Opisprogramu1Click(Opisprogramu1); };
  Oprogramie1->OnClick = [this] { Oprogramie1Click(Oprogramie1); };
  masa1->OnChange = [this] { masa1Change(masa1); };
  kspr1->OnChange = [this] { kspr1Change(kspr1); };
  amp1->OnChange = [this] { amp1Change(amp1); };
  Timer1->OnTimer = [this] { Timer1Timer(this); };
  // Captions already shown keep the old separator until their slider next changes.
  OnSettingChange = [] { DecimalSeparator = system_decimal_separator(); };
}

void TForm1::FormCreate(TObject*) {
  czas = 0;
  amp = 0;
  // No change handler has set these yet, so they come from the starting positions: 10 gives 0.010
  // kg.
  masa = masa_of(masa1->Position());
  kspr = kspr_of(kspr1->Position());
  Form1->Show();
  // The background goes first, because rys_1 ends by drawing the traces over it.
  rys_tlo();
  rys_1();
}

void TForm1::Koniec1Click(TObject*) { application_terminate(1); }
