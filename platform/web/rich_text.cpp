/*
 * Edits a list of paragraphs, each a list of formatted runs, at a caret given by paragraph and
 * byte offset. Text is cut at line feeds; each piece goes into the caret's paragraph, and each
 * feed splits that paragraph in two. Both steps first make a run boundary at the caret, then move
 * the caret past what they added.
 */
#include "platform/web/rich_text.h"

#include <numeric>

void RichText::clear() {
  paragraphs_.assign(1, Paragraph{});
  caret_paragraph_ = 0;
  caret_offset_ = 0;
}

void RichText::insert(std::string_view utf8, const CharFormat& format) {
  for (;;) {
    const std::size_t feed = utf8.find('\n');
    // With no feed left, substr takes all the rest. An empty piece inserts nothing, but its feed
    // still breaks the paragraph.
    insert_in_paragraph(utf8.substr(0, feed), format);
    if (feed == std::string_view::npos) return;
    break_paragraph();
    utf8.remove_prefix(feed + 1);
  }
}

void RichText::add_line(std::string_view utf8, const CharFormat& format) {
  caret_paragraph_ = paragraphs_.size() - 1;
  // Adding "a" and "b" to an empty document gives "a", "b" and an empty last paragraph; adding "a"
  // after a last paragraph "x" gives "x" and "a".
  if (paragraphs_.back().empty()) {
    caret_offset_ = 0;
    insert(utf8, format);
    break_paragraph();
  } else {
    caret_offset_ = std::accumulate(paragraphs_.back().begin(), paragraphs_.back().end(), std::size_t{0},
                                    [](std::size_t sum, const TextRun& run) { return sum + run.text.size(); });
    break_paragraph();
    insert(utf8, format);
  }
}

std::size_t RichText::split_at_caret() {
  Paragraph& runs = paragraphs_[caret_paragraph_];
  std::size_t start = 0;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const std::size_t length = runs[i].text.size();
    // A caret already on a boundary needs no split, so no empty run arises. With runs "abc" and
    // "de" and the caret at 4, the second becomes "d" and "e", and 2 is returned.
    if (caret_offset_ == start) return i;
    if (caret_offset_ < start + length) {
      TextRun tail{runs[i].text.substr(caret_offset_ - start), runs[i].format};
      runs[i].text.resize(caret_offset_ - start);
      runs.insert(runs.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(tail));
      return i + 1;
    }
    start += length;
  }
  return runs.size();
}

void RichText::insert_in_paragraph(std::string_view utf8, const CharFormat& format) {
  if (utf8.empty()) return;
  const std::size_t after = split_at_caret();
  Paragraph& runs = paragraphs_[caret_paragraph_];
  if (after > 0 && runs[after - 1].format == format) {
    runs[after - 1].text += utf8;
  } else if (after < runs.size() && runs[after].format == format) {
    runs[after].text.insert(0, utf8);
  } else {
    runs.insert(runs.begin() + static_cast<std::ptrdiff_t>(after), TextRun{std::string(utf8), format});
  }
  caret_offset_ += utf8.size();
  // A split run whose pieces now meet again becomes one.
  for (std::size_t i = 1; i < runs.size(); ++i) {
    if (runs[i - 1].format == runs[i].format) {
      runs[i - 1].text += runs[i].text;
      runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(i));
      // Stay at this index: the run that moved up may match the merged one too.
      --i;
    }
  }
}

void RichText::break_paragraph() {
  const std::size_t after = split_at_caret();
  Paragraph& runs = paragraphs_[caret_paragraph_];
  Paragraph tail(std::make_move_iterator(runs.begin() + static_cast<std::ptrdiff_t>(after)),
                 std::make_move_iterator(runs.end()));
  runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(after), runs.end());
  // This insertion may move the paragraphs in memory, so runs must not be used after it.
  paragraphs_.insert(paragraphs_.begin() + static_cast<std::ptrdiff_t>(caret_paragraph_) + 1, std::move(tail));
  ++caret_paragraph_;
  caret_offset_ = 0;
}
