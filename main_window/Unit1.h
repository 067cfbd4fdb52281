#pragma once
// The main window: sliders for mass, spring constant and amplitude, the spring view, the time
// plots with their legend, the menu and the run timer.
#include <string>

#include "drawing/time_plots.h"
#include "platform/form.h"

class TImage;
class TLabel;
class TMainMenu;
class TMenuItem;
class TScrollBar;
class TSubMenu;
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
extern std::string DecimalSeparator;
}  // namespace Unit1

class TForm1 : public TForm {
 public:
  TForm1();
  ~TForm1() override;

  TMainMenu* MainMenu1;
  TMenuItem* Start1;
  TMenuItem* Koniec1;
  TTimer* Timer1;
  TMenuItem* Pauza1;
  TMenuItem* Kontynuacja1;
  TScrollBar* masa1;
  TScrollBar* amp1;
  TLabel* Label1;
  TLabel* label2;
  TLabel* Label3;
  TLabel* Label8;
  TScrollBar* kspr1;
  TLabel* Label4;
  TLabel* Label5;
  TLabel* Label6;
  TLabel* Label7;
  TImage* wykres1;
  TImage* wykres2;
  TSubMenu* Pomoc1;
  TMenuItem* Opisprogramu1;
  TMenuItem* Oprogramie1;
  TLabel* StaticText1;
  TLabel* StaticText2;
  TLabel* StaticText3;
  TLabel* StaticText4;
  TLabel* StaticText5;
  TLabel* StaticText6;

  void rys_1();
  void Koniec1Click(TObject* Sender);
  void Start1Click(TObject* Sender);
  void Timer1Timer(TObject* Sender);
  void Pauza1Click(TObject* Sender);
  void Kontynuacja1Click(TObject* Sender);
  void rys_tlo();
  void rys_2(double wychylenie, double omega0);
  void FormCreate(TObject* Sender);
  void koniec();
  void amp1Change(TObject* Sender);
  void masa1Change(TObject* Sender);
  void kspr1Change(TObject* Sender);
  void Opisprogramu1Click(TObject* Sender);
  void Oprogramie1Click(TObject* Sender);

 private:
  void build_layout();
  void describe_for_screen_readers();
  void bind_handlers();
  void set_sliders_enabled(bool enabled);
};

extern TForm1* Form1;
