/*
 * Turns drawing calls into data that a test can examine. Each do_ method of the canvas appends one
 * CanvasOp through add, with copies of the current Pen, Brush and Font, so later changes to these
 * leave earlier records as they were. Tests read ops in drawing order or pick out one kind with
 * of_kind.
 */
#pragma once
// A canvas that records every operation with the pen, brush and font in force at that moment.
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/canvas.h"

struct CanvasOp {
  enum Kind { Rectangle, Ellipse, MoveTo, Line, Text, Draw } kind;
  // MoveTo and Text have a single point and store it twice; Draw stores the bitmap's far corner.
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Line: from (x1, y1) to (x2, y2)
  std::string text;
  TPen pen;
  TBrush brush;
  TFont font;
};

class RecordingCanvas : public TCanvas {
 public:
  static constexpr int kCharWidth = 6;  // a stand-in text width
  std::vector<CanvasOp> ops;

  std::vector<CanvasOp> of_kind(CanvasOp::Kind k) const {
    std::vector<CanvasOp> out;
    for (const auto& op : ops)
      if (op.kind == k) out.push_back(op);
    return out;
  }

 protected:
  void do_rectangle(int x1, int y1, int x2, int y2) override { add(CanvasOp::Rectangle, x1, y1, x2, y2); }
  void do_ellipse(int x1, int y1, int x2, int y2) override { add(CanvasOp::Ellipse, x1, y1, x2, y2); }
  void do_move_to(int x, int y) override { add(CanvasOp::MoveTo, x, y, x, y); }
  void do_line(TPoint from, TPoint to) override { add(CanvasOp::Line, from.x, from.y, to.x, to.y); }
  int do_text_out(int x, int y, std::string_view text) override {
    add(CanvasOp::Text, x, y, x, y).text = std::string(text);
    // Counts bytes, so a two-byte UTF-8 letter is 12 wide.
    return kCharWidth * static_cast<int>(text.size());
  }
  void do_draw(int x, int y, const TBitmap& b) override { add(CanvasOp::Draw, x, y, x + b.Width(), y + b.Height()); }

 private:
  CanvasOp& add(CanvasOp::Kind k, int x1, int y1, int x2, int y2) {
    ops.push_back({k, x1, y1, x2, y2, {}, Pen, Brush, Font});
    // The reference holds until the next push_back, so do_text_out fills in its text at once.
    return ops.back();
  }
};
