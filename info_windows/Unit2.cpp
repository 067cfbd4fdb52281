// The about window's layout; it has nothing else.
#include "info_windows/Unit2.h"

#include "info_windows/info_parts.h"

// Lays out the about window entirely in its constructor: the dialog base takes the title, client
// size and font, then each control is placed at fixed pixel coordinates and kept in a member. The
// constructor does not set form2, which stays null until the code creating the window stores it
// there.
Tform2* form2 = nullptr;

namespace {

// Broken by hand to the box's width.
constexpr std::initializer_list<const char*> kTermsOfUse = {
    "Program Sprezolin jest własnością jego autorów",
    "i jest rozpowszechniany jako freeware.",
    "Można go bezpłatnie używać w szkole i w domu",
    "oraz przekazywać innym osobom.",
    "Nie wolno go sprzedawać ani dołączać do płatnych",
    "wydawnictw. Wolno go rozpowszechniać wyłącznie",
    "w niezmienionej postaci, razem ze wszystkimi plikami.",
    "Autorzy nie odpowiadają za żadne szkody wynikłe",
    "z używania programu.",
};

constexpr TextPart kWebAddress{"www.example.org/fizyka", {{"Arial", 11, fsUnderline}, clWindowText, false}};

}  // namespace

Tform2::Tform2(native::Widget* owner) : TDialog(owner, "O programie", 403, 327, {"MS Sans Serif", 9, 0}) {
  OKButton = make_ok_button(this, 319, 284, 75, 25);
  // Two rows taller than the client area: the picture's bottom rows are cut off there.
  Image1 = make_side_picture(this, 0, 0, 57, 329);
  StaticText6 = make_text(this, 104, 96, 28, kTitle);
  // The right edge is 72 + 321 = 393, level with Bevel1's, and the bottom is 128 + 153 = 281,
  // three rows above OKButton. A new width or font means breaking kTermsOfUse again by hand.
  Memo1 = new TMemo(Client(), 72, 128, 321, 153, kTermsOfUse, {"Arial", 12, 0}, clBtnFace);
  Memo1->SetAccessibleName("Warunki używania");
  StaticText8 = make_text(this, 344, 104, 18, kFreewareMark);
  Label1 = make_text(this, 72, 288, 14, kCreditLine);
  Bevel1 = new TBevel(Client(), 72, 73, 321, 7);
  Label2 = make_text(this, 72, 8, 37, kFamilyHeading);
  Label3 = make_text(this, 72, 48, 13, kSubtitle);
  Label4 = make_text(this, 73, 305, 14, kWebAddress);
  Label4->SetHint("Połącz się ze stroną internetową");

  // The control members have no initialisers, so this must follow the assignments to OKButton and
  // Memo1 above.
  SetTabOrder({OKButton, Memo1});
  OKButton->SetFocus();
}
