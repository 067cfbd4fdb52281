// The main window's controls as a table: positions in client pixels at 96 dpi, captions,
// colours. The legend's static texts come after wykres2 so that they lie over its top rows.
#include <string>

#include "main_window/Unit1.h"
#include "main_window/run_rules.h"
#include "platform/image_control.h"
#include "platform/label.h"
#include "platform/menu.h"
#include "platform/scroll_bar.h"
#include "platform/timer.h"

namespace {

struct TextControl {
  TLabel* TForm1::*control;
  int left, top, width, height;
  const char* caption;
  TColor colour;
  bool static_text;  // an opaque child window with the window's background
};

constexpr TextControl kTexts[] = {
    {&TForm1::Label4, 64, 24, 40, 15, "Masa =", clWindowText, false},
    {&TForm1::Label5, 112, 24, 53, 15, "0.010 [kg]", clWindowText, false},
    {&TForm1::Label6, 224, 24, 16, 15, "k =", clWindowText, false},
    {&TForm1::Label7, 248, 24, 56, 15, "0.10 [N/m]", clWindowText, false},
    {&TForm1::Label1, 376, 24, 67, 15, " Amplituda =", clWindowText, false},
    {&TForm1::Label8, 455, 24, 21, 15, "0 %", clWindowText, false},
    {&TForm1::label2, 350, 40, 7, 15, "0", clWindowText, false},
    {&TForm1::Label3, 488, 40, 21, 15, "Max", clWindowText, false},
    {&TForm1::StaticText1, 233, 104, 65, 19, "Wychylenie", clRed, true},
    {&TForm1::StaticText2, 304, 104, 56, 19, "Prędkość", clBlue, true},
    {&TForm1::StaticText3, 368, 104, 50, 19, "Energia:", clBlack, true},
    {&TForm1::StaticText4, 423, 104, 60, 19, "kinetyczna", clMaroon, true},
    {&TForm1::StaticText5, 486, 104, 68, 19, "potencjalna", clGreen, true},
    {&TForm1::StaticText6, 554, 104, 55, 19, "całkowita", clFuchsia, true},
};

constexpr TFontSpec kLabelFont{"Arial", 12, 0};

}  // namespace

// Names in Polish for screen readers: the sliders say their value as the labels show it, without
// the brackets; the images say what they show.
void TForm1::describe_for_screen_readers() {
  const auto spoken = [](TLabel* const* label) {
    return [label] {
      std::string text = (*label)->Caption();
      std::erase(text, '[');
      std::erase(text, ']');
      return text;
    };
  };
  masa1->SetAccessibleName("Masa");
  masa1->AccessibleValue = spoken(&Label5);
  masa1->AccessibleScale = 0.001;
  kspr1->SetAccessibleName("Współczynnik sprężystości");
  kspr1->AccessibleValue = spoken(&Label7);
  kspr1->AccessibleScale = 0.01;
  amp1->SetAccessibleName("Amplituda");
  amp1->AccessibleValue = spoken(&Label8);
  wykres1->SetAccessibleName("Sprężyna z kulką");
  wykres1->SetAccessibleDescription(
      "Sprężyna zawieszona pod sufitem, na jej końcu kulka; znaczniki y0 pokazują położenie "
      "równowagi, wokół którego kulka drga.");
  wykres2->SetAccessibleName("Wykresy");
  wykres2->SetAccessibleDescription(
      "U góry energia kinetyczna, potencjalna i całkowita, u dołu wychylenie i prędkość, "
      "w funkcji czasu od 0 do 10 sekund.");
}

void TForm1::build_layout() {
  SetIcon("sprezolin");
  native::Widget* client = Client();

  masa1 = new TScrollBar(client, 48, 40, 121, 14, kMasaRange.min, kMasaRange.max, kMasaRange.start);
  kspr1 = new TScrollBar(client, 200, 40, 121, 14, kKsprRange.min, kKsprRange.max, kKsprRange.start);
  amp1 = new TScrollBar(client, 360, 40, 121, 14, kAmpRange.min, kAmpRange.max, kAmpRange.start);
  wykres1 = new TImage(client, 26, 104, 160, 300);
  wykres2 = new TImage(client, 216, 104, 400, 300);
  describe_for_screen_readers();

  // Labels size themselves to their caption (the table holds the sizes the captions had when the
  // layout was made); the legend's static texts keep their boxes, which hide the plot beneath.
  for (const TextControl& t : kTexts)
    this->*t.control = new TLabel(client, t.left, t.top, t.height, t.caption,
                                  {kLabelFont, t.colour, t.static_text, t.static_text ? t.width : 0});

  MainMenu1 = new TMainMenu(*this);
  Start1 = new TMenuItem(*MainMenu1, "Start");
  Pauza1 = new TMenuItem(*MainMenu1, "Pauza");
  Kontynuacja1 = new TMenuItem(*MainMenu1, "Kontynuacja");
  Koniec1 = new TMenuItem(*MainMenu1, "Koniec");
  Pomoc1 = new TSubMenu(*MainMenu1, "Pomoc");
  Opisprogramu1 = new TMenuItem(*Pomoc1, "Opis programu");
  Oprogramie1 = new TMenuItem(*Pomoc1, "O programie");
  MainMenu1->AssignAccessKeys();
  Pomoc1->AssignAccessKeys();

  Timer1 = new TTimer(this, 30);

  // Focus order differs from the order on screen: mass, amplitude, spring constant.
  SetTabOrder({masa1, amp1, kspr1});
  masa1->SetFocus();
}
