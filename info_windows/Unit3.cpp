// The description window's layout and the four operations its text is built with.
#include "info_windows/Unit3.h"

#include "info_windows/info_parts.h"
#include "info_windows/text_position.h"

Tform3* form3 = nullptr;

namespace {
// 13 px at 96 dpi, which the window library counts as 10 points.
const CharFormat kBoxFont{"Times New Roman", EASTEUROPE_CHARSET, 200, 0, true, 0, 0};
}  // namespace

Tform3::Tform3(native::Widget* owner) : TDialog(owner, "Opis programu", 432, 329, {"MS Sans Serif", 11, 0}) {
  OKButton = make_ok_button(this, 351, 296, 75, 25);
  RichEdit1 = new TRichEdit(Client(), 64, 104, 361, 185, kBoxFont);
  Image2 = make_side_picture(this, 0, 0, 57, 329);
  StaticText8 = make_text(this, 328, 80, 18, kFreewareMark);
  StaticText1 = make_text(this, 88, 72, 28, kTitle);
  Bevel1 = new TBevel(Client(), 72, 57, 321, 7);
  Label3 = make_text(this, 72, 0, 37, kFamilyHeading);
  Label4 = make_text(this, 72, 40, 13, kSubtitle);
  Label1 = make_text(this, 64, 304, 14, kCreditLine);

  RichEdit1->load_lines({""});
  RichEdit1->SetAccessibleName("Tekst opisu");
  SetTabOrder({OKButton, RichEdit1});
  OKButton->SetFocus();
  // The reader starts at the beginning of the text, though the builder leaves the caret at its end.
  OnShow = [this] { RichEdit1->ScrollToStart(); };

  FormCreate(this);
}

void Tform3::indeks(int position) {
  RichEdit1->set_selection_format(shifted_format(RichEdit1->insertion_format(), position));
}

void Tform3::kolor(TColor colour, TFontStyles style) {
  RichEdit1->set_insertion_colour(colour);
  RichEdit1->set_insertion_effects(style);
}

void Tform3::czcionka(std::uint8_t charset, const std::string& face, int size) {
  RichEdit1->set_insertion_charset(charset);
  RichEdit1->set_insertion_face(face);
  RichEdit1->set_base_font_size(size);
}

void Tform3::pisz(std::string_view text) { RichEdit1->insert_text(text); }
