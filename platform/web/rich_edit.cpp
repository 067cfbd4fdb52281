#include "platform/rich_edit.h"

#include "platform/web/css.h"
#include "platform/web/page.h"
#include "platform/web/rich_text.h"

TRichEdit::TRichEdit(native::Widget* parent, int left, int top, int width, int height,
                     const CharFormat& base_font)
    : native::RichEdit(parent), base_(base_font), insertion_(base_font) {
  set_geometry(left, top, width, height);
  page::set_style(handle(),
                  "font-family: " + css_font_family(base_.face) + "; font-size: " + css_points(base_.height) + ";");
}

void TRichEdit::set_base_font_size(int points_size) {
  base_.height = points_size * 20;
  page::set_style(handle(), "font-size: " + css_points(base_.height) + ";");
}

void TRichEdit::insert_text(std::string_view text) {
  document().insert(text, insertion_);
  show_document();
}

void TRichEdit::add_line(std::string_view text) {
  document().add_line(text, insertion_);
  show_document();
}

void TRichEdit::load_lines(const std::vector<std::string>& lines) {
  document().clear();
  insertion_ = base_;
  for (const std::string& line : lines) document().add_line(line, insertion_);
  show_document();
}

// The page keeps no caret of its own to bring into view, and the view starts at the top.
void TRichEdit::set_selection_format(const CharFormat& format) { insertion_ = format; }

void TRichEdit::ScrollToStart() { page::scroll_to(handle(), 0); }

void TRichEdit::SetAccessibleName(std::string_view name) { page::set_attribute(handle(), "aria-label", name); }

std::vector<Paragraph> TRichEdit::paragraphs() const { return document().paragraphs(); }
