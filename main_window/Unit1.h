#pragma once
// The main window: sliders for mass, spring constant and amplitude, the spring view, the time
// plots with their legend, the menu and the run timer.
#include <QMainWindow>
#include <QString>

#include "drawing/time_plots.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class TImage;
class TScrollBar;
class TTimer;

// The oscillator's state and the plots' state, alive for the whole process.
namespace Unit1 {
extern double czas;        // simulated time, s
extern double amp;         // amplitude, fraction of the largest one
extern double masa;        // kg
extern double kspr;        // N/m
extern double omega0;      // rad/s
extern double wychylenie;  // current displacement
extern PlotState plot;
extern QString DecimalSeparator;
}  // namespace Unit1

class TForm1 : public QMainWindow {
 public:
  TForm1();
  ~TForm1() override;

  QMenuBar* MainMenu1;
  QAction* Start1;
  QAction* Koniec1;
  TTimer* Timer1;
  QAction* Pauza1;
  QAction* Kontynuacja1;
  TScrollBar* masa1;
  TScrollBar* amp1;
  QLabel* Label1;
  QLabel* label2;
  QLabel* Label3;
  QLabel* Label8;
  TScrollBar* kspr1;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  QLabel* Label7;
  TImage* wykres1;
  TImage* wykres2;
  QMenu* Pomoc1;
  QAction* Opisprogramu1;
  QAction* Oprogramie1;
  QLabel* StaticText1;
  QLabel* StaticText2;
  QLabel* StaticText3;
  QLabel* StaticText4;
  QLabel* StaticText5;
  QLabel* StaticText6;

  void rys_1();
  void Koniec1Click(QObject* Sender);
  void Start1Click(QObject* Sender);
  void Timer1Timer(QObject* Sender);
  void Pauza1Click(QObject* Sender);
  void Kontynuacja1Click(QObject* Sender);
  void rys_tlo();
  void rys_2(double wychylenie, double omega0);
  void FormCreate(QObject* Sender);
  void koniec();
  void amp1Change(QObject* Sender);
  void masa1Change(QObject* Sender);
  void kspr1Change(QObject* Sender);
  void Opisprogramu1Click(QObject* Sender);
  void Oprogramie1Click(QObject* Sender);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void build_layout();
  void describe_for_screen_readers();
  void bind_handlers();
  void set_sliders_enabled(bool enabled);
};

extern TForm1* Form1;
