// The main window's controls as a table: positions in client pixels at 96 dpi, captions,
// colours. The legend's static texts come after wykres2 so that they lie over its top rows.
#include <QAction>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

#include "main_window/Unit1.h"
#include "platform/access_keys.h"
#include "platform/image_control.h"
#include "platform/qt_color.h"
#include "platform/scroll_bar.h"
#include "platform/timer.h"

namespace {

struct TextControl {
  QLabel* TForm1::*control;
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

QFont arial(int pixels) {
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(pixels);
  return f;
}

}  // namespace

// Names in Polish for screen readers: the sliders say their value as the labels show it, without
// the brackets; the images say what they show.
void TForm1::describe_for_screen_readers() {
  const auto spoken = [](const QLabel* const* label) {
    return [label] { return (*label)->text().remove(u'[').remove(u']'); };
  };
  masa1->setAccessibleName(QStringLiteral("Masa"));
  masa1->AccessibleValue = spoken(&Label5);
  kspr1->setAccessibleName(QString::fromUtf8("Współczynnik sprężystości"));
  kspr1->AccessibleValue = spoken(&Label7);
  amp1->setAccessibleName(QStringLiteral("Amplituda"));
  amp1->AccessibleValue = spoken(&Label8);
  wykres1->setAccessibleName(QString::fromUtf8("Sprężyna z kulką"));
  wykres1->setAccessibleDescription(
      QString::fromUtf8("Sprężyna zawieszona pod sufitem, na jej końcu kulka; znaczniki y0 pokazują położenie "
                        "równowagi, wokół którego kulka drga."));
  wykres2->setAccessibleName(QStringLiteral("Wykresy"));
  wykres2->setAccessibleDescription(
      QString::fromUtf8("U góry energia kinetyczna, potencjalna i całkowita, u dołu wychylenie i prędkość, "
                        "w funkcji czasu od 0 do 10 sekund."));
}

void TForm1::build_layout() {
  setWindowTitle(QStringLiteral("Sprezolin"));
  QIcon icon;
  for (const int size : {16, 32, 48}) icon.addFile(QStringLiteral(":/sprezolin-%1.png").arg(size), QSize(size, size));
  setWindowIcon(icon);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

  auto* client = new QWidget(this);
  client->setFixedSize(632, 434);
  client->setFont(arial(15));
  QPalette face = client->palette();
  face.setColor(QPalette::Window, to_qcolor(clBtnFace));
  face.setColor(QPalette::WindowText, to_qcolor(clWindowText));
  client->setPalette(face);
  client->setAutoFillBackground(true);
  setCentralWidget(client);

  masa1 = new TScrollBar(client, 48, 40, 121, 14, 10, 25, 10);
  kspr1 = new TScrollBar(client, 200, 40, 121, 14, 10, 30, 10);
  amp1 = new TScrollBar(client, 360, 40, 121, 14, 0, 100, 0);
  wykres1 = new TImage(client, 26, 104, 160, 300);
  wykres2 = new TImage(client, 216, 104, 400, 300);
  describe_for_screen_readers();

  for (const TextControl& t : kTexts) {
    auto* label = new QLabel(QString::fromUtf8(t.caption), client);
    label->setFont(arial(12));
    // Labels size themselves to their caption (the table holds the sizes the captions had when the
    // layout was made); the legend's static texts keep their boxes, which hide the plot beneath.
    const int width = t.static_text ? t.width : label->fontMetrics().horizontalAdvance(label->text());
    label->setGeometry(t.left, t.top, width, t.height);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, to_qcolor(t.colour));
    label->setPalette(p);
    label->setAutoFillBackground(t.static_text);
    this->*t.control = label;
  }

  MainMenu1 = menuBar();
  Start1 = MainMenu1->addAction(QStringLiteral("Start"));
  Pauza1 = MainMenu1->addAction(QStringLiteral("Pauza"));
  Kontynuacja1 = MainMenu1->addAction(QStringLiteral("Kontynuacja"));
  Koniec1 = MainMenu1->addAction(QStringLiteral("Koniec"));
  Pomoc1 = MainMenu1->addMenu(QStringLiteral("Pomoc"));
  Opisprogramu1 = Pomoc1->addAction(QStringLiteral("Opis programu"));
  Oprogramie1 = Pomoc1->addAction(QStringLiteral("O programie"));
  assign_access_keys(MainMenu1->actions());
  assign_access_keys(Pomoc1->actions());

  Timer1 = new TTimer(this, 30);

  // Focus order differs from the order on screen: mass, amplitude, spring constant.
  setTabOrder(masa1, amp1);
  setTabOrder(amp1, kspr1);
  masa1->setFocus();

  layout()->setSizeConstraint(QLayout::SetFixedSize);
}
