// The about window's layout; it has nothing else.
#include "info_windows/Unit2.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include "info_windows/info_parts.h"
#include "platform/bevel.h"
#include "platform/image_control.h"
#include "platform/memo.h"
#include "platform/qt/qt_color.h"

Tform2* form2 = nullptr;

namespace {

// Broken by hand to the box's width.
const QStringList kTermsOfUse = {
    QStringLiteral("Program Sprezolin jest własnością jego autorów"),
    QStringLiteral("i jest rozpowszechniany jako freeware."),
    QStringLiteral("Można go bezpłatnie używać w szkole i w domu"),
    QStringLiteral("oraz przekazywać innym osobom."),
    QStringLiteral("Nie wolno go sprzedawać ani dołączać do płatnych"),
    QStringLiteral("wydawnictw. Wolno go rozpowszechniać wyłącznie"),
    QStringLiteral("w niezmienionej postaci, razem ze wszystkimi plikami."),
    QStringLiteral("Autorzy nie odpowiadają za żadne szkody wynikłe"),
    QStringLiteral("z używania programu."),
};

constexpr TextPart kWebAddress{"www.example.org/fizyka", "Arial", 11, clWindowText, fsUnderline, false};

}  // namespace

Tform2::Tform2(QWidget* owner) : QDialog(owner) {
  setup_info_window(this, QStringLiteral("O programie"), 403, 327, font_px("MS Sans Serif", 9));

  OKButton = make_ok_button(this, 319, 284, 75, 25);
  // Two rows taller than the client area: the picture's bottom rows are cut off there.
  Image1 = make_side_picture(this, 0, 0, 57, 329);
  StaticText6 = make_text(this, 104, 96, 28, kTitle);
  Memo1 = new TMemo(this, 72, 128, 321, 153, kTermsOfUse);
  Memo1->setFont(font_px("Arial", 12));
  QPalette memo = Memo1->palette();
  memo.setColor(QPalette::Base, to_qcolor(clBtnFace));
  memo.setColor(QPalette::Text, to_qcolor(clWindowText));
  Memo1->setPalette(memo);
  StaticText8 = make_text(this, 344, 104, 18, kFreewareMark);
  Label1 = make_text(this, 72, 288, 14, kCreditLine);
  Bevel1 = new TBevel(this, 72, 73, 321, 7);
  Label2 = make_text(this, 72, 8, 37, kFamilyHeading);
  Label3 = make_text(this, 72, 48, 13, kSubtitle);
  Label4 = make_text(this, 73, 305, 14, kWebAddress);
  Label4->setToolTip(QStringLiteral("Połącz się ze stroną internetową"));

  setTabOrder(OKButton, Memo1);
  OKButton->setFocus();
}
