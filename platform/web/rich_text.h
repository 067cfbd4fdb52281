#pragma once
// The rich-text box's document in the browser: paragraphs of runs and a caret, kept by the box
// itself, since the page only shows it. Runs of one format are merged as text goes in, so the
// paragraphs read back as maximal runs, as the desktop's box gives them.
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/rich_edit.h"

class RichText {
 public:
  // One empty paragraph, the caret at its start.
  RichText() = default;

  void clear();
  // At the caret, which ends after the text; a line feed breaks the paragraph there.
  void insert(std::string_view utf8, const CharFormat& format);
  // The line list's add: into an empty last paragraph, then a break; otherwise a break at the
  // end, then the text. The caret ends after them.
  void add_line(std::string_view utf8, const CharFormat& format);

  const std::vector<Paragraph>& paragraphs() const { return paragraphs_; }
  std::size_t caret_paragraph() const { return caret_paragraph_; }

 private:
  void insert_in_paragraph(std::string_view utf8, const CharFormat& format);
  void break_paragraph();
  // Splits the run at the caret so that a run boundary lies there; returns the index of the
  // first run after the caret.
  std::size_t split_at_caret();

  std::vector<Paragraph> paragraphs_{Paragraph{}};
  std::size_t caret_paragraph_ = 0;
  std::size_t caret_offset_ = 0;  // bytes into the paragraph's text
};
