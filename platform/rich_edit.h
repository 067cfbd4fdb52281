#pragma once
// A read-only rich-text box in the manner of the classic rich-edit control: a base font, an
// insertion format that text inserted at the caret takes, and a line list that lines can be
// added to. Each character keeps its whole format as our own record (sizes in twips), so what
// was written reads back exactly. Texts are UTF-8. The text can be selected and copied, not
// changed; Enter stays in the box. Its view can scroll vertically; words wrap at its width.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/colors.h"
#include "platform/font.h"
#include "native_types.h"

// Character sets travel with a format; the text is drawn by Unicode and never reads them.
inline constexpr std::uint8_t DEFAULT_CHARSET = 1;
inline constexpr std::uint8_t SYMBOL_CHARSET = 2;
inline constexpr std::uint8_t EASTEUROPE_CHARSET = 238;


struct CharFormat {
  static constexpr std::size_t kMaxFace = 31;

  std::string face;
  std::uint8_t charset = DEFAULT_CHARSET;
  int height = 200;  // twips
  int offset = 0;    // twips; positive raises the baseline, negative lowers it
  bool automatic_colour = true;  // follows the window-text colour
  std::uint32_t colour = 0;      // 0xRRGGBB, when not automatic
  TFontStyles effects = 0;

  friend bool operator==(const CharFormat&, const CharFormat&) = default;
};

struct TextRun {
  std::string text;
  CharFormat format;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};
// A paragraph as maximal runs of one format; an empty paragraph has none.
using Paragraph = std::vector<TextRun>;

class TRichEdit : public native::RichEdit {
 public:
  // Starts empty, with the base font as the insertion format.
  TRichEdit(native::Widget* parent, int left, int top, int width, int height, const CharFormat& base_font);

  const CharFormat& base_font() const { return base_; }
  void set_base_font_size(int points);

  // The selection is always the caret alone, so a format change changes the insertion format.
  const CharFormat& insertion_format() const { return insertion_; }
  void set_insertion_format(const CharFormat& format) { insertion_ = format; }
  // Sets the selection's format, which is the insertion format; the desktop's box then brings its
  // caret into view, as the classic control does after a change of the selection.
  void set_selection_format(const CharFormat& format);
  void set_insertion_charset(std::uint8_t charset) { insertion_.charset = charset; }
  void set_insertion_face(std::string_view face);
  // The window-text colour is kept as automatic, any other as its RGB value.
  void set_insertion_colour(TColor colour);
  void set_insertion_effects(TFontStyles effects) { insertion_.effects = effects; }

  // Inserts at the caret in the insertion format and leaves the caret after the text; the
  // insertion format stays as it was.
  void insert_text(std::string_view text);

  // Adds a line to the line list. When the last line is empty, the text and a paragraph break
  // go in at its start; otherwise a paragraph break and the text go in at the end. The caret
  // ends after them.
  void add_line(std::string_view text);

  // Empties the box, resets the insertion format to the base font and adds each line.
  void load_lines(const std::vector<std::string>& lines);

  // Brings the view back to the beginning of the text, and the caret where the box has one, so
  // that reading goes on from the first line.
  void ScrollToStart();

  // What a screen reader calls the box.
  void SetAccessibleName(std::string_view name);

  std::vector<Paragraph> paragraphs() const;

 private:
  CharFormat base_;
  CharFormat insertion_;
};
