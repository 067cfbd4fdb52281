#include "main_window/Unit1.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include "platform/image_control.h"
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
QString DecimalSeparator = system_decimal_separator();
}  // namespace Unit1

using namespace Unit1;

TForm1::TForm1() {
  Form1 = this;
  build_layout();
  bind_handlers();
  FormCreate(this);
}

TForm1::~TForm1() {
  delete Timer1;
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::bind_handlers() {
  connect(Start1, &QAction::triggered, this, [this] { Start1Click(Start1); });
  connect(Pauza1, &QAction::triggered, this, [this] { Pauza1Click(Pauza1); });
  connect(Kontynuacja1, &QAction::triggered, this, [this] { Kontynuacja1Click(Kontynuacja1); });
  connect(Koniec1, &QAction::triggered, this, [this] { Koniec1Click(Koniec1); });
  connect(Opisprogramu1, &QAction::triggered, this, [this] { Opisprogramu1Click(Opisprogramu1); });
  connect(Oprogramie1, &QAction::triggered, this, [this] { Oprogramie1Click(Oprogramie1); });
  connect(masa1, &QScrollBar::valueChanged, this, [this] { masa1Change(masa1); });
  connect(kspr1, &QScrollBar::valueChanged, this, [this] { kspr1Change(kspr1); });
  connect(amp1, &QScrollBar::valueChanged, this, [this] { amp1Change(amp1); });
  Timer1->OnTimer = [this] { Timer1Timer(this); };
}

void TForm1::FormCreate(QObject*) {
  czas = 0;
  amp = 0;
  masa = masa1->Position() / 1000.0;
  kspr = kspr1->Position() / 100.0;

  // Centred in the screen's work area when first shown.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    adjustSize();
    QRect r = frameGeometry();
    r.moveCenter(screen->availableGeometry().center());
    move(r.topLeft());
  }
  Form1->show();

  rys_tlo();
  rys_1();
}

void TForm1::Koniec1Click(QObject*) { QCoreApplication::exit(1); }

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) DecimalSeparator = system_decimal_separator();
  QMainWindow::changeEvent(event);
}
