#pragma once
// The description window: the physics and the use of the program as formatted text.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/bevel.h"
#include "platform/button.h"
#include "platform/colors.h"
#include "platform/dialog.h"
#include "platform/image_control.h"
#include "platform/label.h"
#include "platform/rich_edit.h"

class Tform3 : public TDialog {
 public:
  explicit Tform3(native::Widget* owner);

  TButton* OKButton;
  TRichEdit* RichEdit1;
  TImage* Image2;
  TLabel* StaticText8;
  TLabel* StaticText1;
  TBevel* Bevel1;
  TLabel* Label3;
  TLabel* Label4;
  TLabel* Label1;

  // Builds the document in RichEdit1, once, while the window is created.
  void FormCreate(TObject* Sender);

 private:
  void indeks(int position);
  void kolor(TColor colour, TFontStyles style);
  void czcionka(std::uint8_t charset, const std::string& face, int size);
  void pisz(std::string_view text);
};

extern Tform3* form3;
