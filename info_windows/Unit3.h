#pragma once
// The description window: the physics and the use of the program as formatted text.
#include <QDialog>
#include <QString>
#include <cstdint>
#include <string>

#include "platform/colors.h"
#include "platform/rich_edit.h"

class QLabel;
class QPushButton;
class TBevel;
class TImage;

class Tform3 : public QDialog {
 public:
  explicit Tform3(QWidget* owner);

  QPushButton* OKButton;
  TRichEdit* RichEdit1;
  TImage* Image2;
  QLabel* StaticText8;
  QLabel* StaticText1;
  TBevel* Bevel1;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label1;

  // Builds the document in RichEdit1, once, while the window is created.
  void FormCreate(QObject* Sender);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void indeks(int position);
  void kolor(TColor colour, TFontStyles style);
  void czcionka(std::uint8_t charset, const std::string& face, int size);
  void pisz(const QString& text);
};

extern Tform3* form3;
