// The rich-text box's operations where the document is our own (platform/web/rich_text.h) and
// the toolkit's control only shows it: in the browser and on Windows.
#include "platform/rich_edit.h"
#include "platform/web/rich_text.h"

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

std::vector<Paragraph> TRichEdit::paragraphs() const { return document().paragraphs(); }
