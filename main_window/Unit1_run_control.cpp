// The sliders keep the parameters, Start/Pauza/Kontynuacja and the timer run the simulation.
#include <QAction>
#include <QLabel>

#include "main_window/Unit1.h"
#include "platform/message_box.h"
#include "platform/scroll_bar.h"
#include "platform/timer.h"

using namespace Unit1;

namespace {

// Labels grow and shrink with their text, their left edge fixed.
void set_caption(QLabel* label, const QString& text) {
  label->setText(text);
  label->resize(label->fontMetrics().horizontalAdvance(text), label->height());
}

QString fixed(double value, int decimals) {
  return QString::number(value, 'f', decimals).replace(u'.', DecimalSeparator);
}

}  // namespace

void TForm1::masa1Change(QObject*) {
  masa = masa1->Position() / 1000.0;
  set_caption(Label5, fixed(masa, 3) + QStringLiteral(" [kg]"));
  czas = 0;
  rys_1();
}

// The spring constant lets the time run on, so a running trace bends to the new frequency.
void TForm1::kspr1Change(QObject*) {
  kspr = kspr1->Position() / 100.0;
  set_caption(Label7, fixed(kspr, 2) + QStringLiteral(" [N/m]"));
  rys_1();
}

void TForm1::amp1Change(QObject*) {
  amp = amp1->Position() / 100.0;
  set_caption(Label8, QString::number(amp1->Position()) + QStringLiteral(" %"));
  czas = 0;
  rys_1();
}

void TForm1::set_sliders_enabled(bool enabled) {
  Start1->setEnabled(enabled);
  amp1->setEnabled(enabled);
  kspr1->setEnabled(enabled);
  masa1->setEnabled(enabled);
}

void TForm1::Start1Click(QObject*) {
  if (amp1->Position() == 0) {
    show_error_box(this, QStringLiteral("Error"), QStringLiteral("Wybierz amplitudę drgań różną od zera !"));
    return;
  }
  rys_tlo();
  set_sliders_enabled(false);
  Pauza1->setEnabled(true);
  Kontynuacja1->setEnabled(true);
  amp = amp1->Position() / 100.0;
  masa = masa1->Position() / 1000.0;
  kspr = kspr1->Position() / 100.0;
  rys_1();
  Timer1->SetEnabled(true);
}

void TForm1::Pauza1Click(QObject*) { Timer1->SetEnabled(false); }

void TForm1::Kontynuacja1Click(QObject*) { Timer1->SetEnabled(true); }

// Simulated time moves by 1/18 s per tick, however late the tick comes.
void TForm1::Timer1Timer(QObject*) {
  rys_1();
  czas = czas + 1.0 / 18;
  if (czas > 9.95) koniec();
}

void TForm1::koniec() {
  Timer1->SetEnabled(false);
  set_sliders_enabled(true);
  amp = 0;
  czas = 0;
  amp1->SetPosition(0);
}
