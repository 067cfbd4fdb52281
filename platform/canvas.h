#pragma once
// A raster canvas with the drawing rules of the classic Windows GDI: rectangles and ellipses
// leave out their right and bottom edges, a line leaves out its end point, text stands on an
// opaque box of the brush colour with its top-left corner at the given point. Pen, brush and
// font settings stay until they are changed.
#include <string>
#include <string_view>

#include "platform/colors.h"

struct TPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
};

struct TBrush {
  TColor Color = clWhite;
};

// Height below zero is the character height in pixels; above zero the cell height.
struct TFont {
  TFont();
  std::string Name;
  int Height = -11;
  TColor Color = clWindowText;
};

class TBitmap;

class TCanvas {
 public:
  TCanvas() = default;
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;
  virtual ~TCanvas() = default;

  TPen Pen;
  TBrush Brush;
  TFont Font;

  void Rectangle(int x1, int y1, int x2, int y2) { do_rectangle(x1, y1, x2, y2); }
  void Ellipse(int x1, int y1, int x2, int y2) { do_ellipse(x1, y1, x2, y2); }
  void MoveTo(int x, int y) {
    do_move_to(x, y);
    pen_pos_ = {x, y};
  }
  void LineTo(int x, int y) {
    do_line(pen_pos_, {x, y});
    pen_pos_ = {x, y};
  }
  // UTF-8 text.
  void TextOut(int x, int y, std::string_view text) {
    const int width = do_text_out(x, y, text);
    pen_pos_ = {x + width, y};
  }
  void Draw(int x, int y, const TBitmap& source) { do_draw(x, y, source); }

  TPoint PenPos() const { return pen_pos_; }

 protected:
  virtual void do_rectangle(int x1, int y1, int x2, int y2) = 0;
  virtual void do_ellipse(int x1, int y1, int x2, int y2) = 0;
  virtual void do_move_to(int, int) {}
  virtual void do_line(TPoint from, TPoint to) = 0;
  // Returns the width of the text in pixels.
  virtual int do_text_out(int x, int y, std::string_view text) = 0;
  virtual void do_draw(int x, int y, const TBitmap& source) = 0;

 private:
  TPoint pen_pos_;
};

// The face that new canvases start with: the desktop's user-interface face, 8 points.
const std::string& default_ui_face();
void set_default_ui_face(std::string face);
