/*
 * Shows read-only formatted text and gives it back as paragraphs of runs. Each run carries its
 * format twice: as Qt attributes for drawing, and as user properties from which paragraphs()
 * rebuilds the record. New text takes insertion_, which starts as base_, is changed by
 * set_selection_format and is reset by load_lines. Writing calls join_opening_edit first, so
 * everything written before the first show falls into one edit block.
 */
#include "platform/rich_edit.h"

#include "platform/qt/rich_edit_format.h"

#include <QColor>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include "platform/qt/qt_color.h"
#include "platform/qt/qt_text.h"

namespace {

// Keys of the stored record. to_qt_format writes them and from_qt_format reads them, so a new
// field of CharFormat needs a key here and a line in both.
enum RecordProperty : int {
  kFace = QTextFormat::UserProperty,
  kCharset,
  kHeight,
  kOffset,
  kAutomaticColour,
  kColour,
  kEffects,
};

CharFormat from_qt_format(const QTextCharFormat& qt, const CharFormat& fallback) {
  // The face stands for the whole record, since to_qt_format sets all the keys together. Text
  // without it is reported in the fallback format.
  if (!qt.hasProperty(kFace)) return fallback;
  CharFormat f;
  f.face = qt.stringProperty(kFace).toStdString();
  f.charset = static_cast<std::uint8_t>(qt.intProperty(kCharset));
  f.height = qt.intProperty(kHeight);
  f.offset = qt.intProperty(kOffset);
  f.automatic_colour = qt.boolProperty(kAutomaticColour);
  f.colour = static_cast<std::uint32_t>(qt.intProperty(kColour));
  f.effects = static_cast<TFontStyles>(qt.intProperty(kEffects));
  return f;
}

QFont to_qfont(const CharFormat& format) {
  QFont font(QString::fromStdString(format.face));
  // Heights are in twentieths of a point: 240 is 12 points.
  font.setPointSizeF(format.height / 20.0);
  return font;
}

}  // namespace

QTextCharFormat to_qt_format(const CharFormat& format) {
  QTextCharFormat qt;
  qt.setFontFamilies({QString::fromStdString(format.face)});
  qt.setFontPointSize(format.height / 20.0);
  qt.setFontWeight((format.effects & fsBold) != 0 ? QFont::Bold : QFont::Normal);
  qt.setFontItalic((format.effects & fsItalic) != 0);
  qt.setFontUnderline((format.effects & fsUnderline) != 0);
  qt.setFontStrikeOut((format.effects & fsStrikeOut) != 0);
  // With no foreground of its own, text takes the palette's text colour.
  if (!format.automatic_colour) qt.setForeground(QColor::fromRgb(0xFF000000u | format.colour));
  // Qt wants the shift as a percentage of the height, positive upwards: an offset of 60 at height
  // 240 gives 25. A zero height must not reach the division.
  if (format.offset != 0 && format.height != 0) qt.setBaselineOffset(100.0 * format.offset / format.height);

  qt.setProperty(kFace, QString::fromStdString(format.face));
  qt.setProperty(kCharset, static_cast<int>(format.charset));
  qt.setProperty(kHeight, format.height);
  qt.setProperty(kOffset, format.offset);
  qt.setProperty(kAutomaticColour, format.automatic_colour);
  qt.setProperty(kColour, static_cast<int>(format.colour));
  qt.setProperty(kEffects, static_cast<int>(format.effects));
  return qt;
}

TRichEdit::TRichEdit(native::Widget* parent, int left, int top, int width, int height,
                     const CharFormat& base_font)
    : native::RichEdit(parent), base_(base_font), insertion_(base_font) {
  setGeometry(left, top, width, height);
  setFont(to_qfont(base_));
  setReadOnly(true);
  // Comes after setReadOnly, which would otherwise reset the flags to selection by mouse alone.
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setUndoRedoEnabled(false);
  setLineWrapMode(QTextEdit::WidgetWidth);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  // Automatic colour is the window-text colour, on the window background.
  QPalette p = palette();
  p.setColor(QPalette::Base, to_qcolor(clWindow));
  p.setColor(QPalette::Text, to_qcolor(clWindowText));
  setPalette(p);
}

// Ten points become a height of 200. Text already written keeps the size in its own format, and
// insertion_ follows only at the next load_lines.
void TRichEdit::set_base_font_size(int points) {
  base_.height = points * 20;
  setFont(to_qfont(base_));
}

void TRichEdit::insert_text(std::string_view text) {
  join_opening_edit();
  // textCursor() returns a copy, so the moved caret has to be set back for the next insertion to
  // continue after this text.
  QTextCursor caret = textCursor();
  caret.insertText(to_qstring(text), to_qt_format(insertion_));
  setTextCursor(caret);
}

// Appends a paragraph at the end, wherever the caret was. In an empty box, "A" fills the empty
// last paragraph and opens a new one after it, which "B" then fills in the same way. After a last
// line that holds text, the new paragraph is opened first and no empty one follows.
void TRichEdit::add_line(std::string_view utf8) {
  join_opening_edit();
  const QString text = to_qstring(utf8);
  const QTextCharFormat format = to_qt_format(insertion_);
  QTextCursor caret(document());
  caret.movePosition(QTextCursor::End);
  if (caret.block().length() == 1) {  // the last line is empty: only its paragraph end
    caret.movePosition(QTextCursor::StartOfBlock);
    caret.insertText(text, format);
    caret.insertBlock(QTextBlockFormat(), format);
  } else {
    caret.insertBlock(QTextBlockFormat(), format);
    caret.insertText(text, format);
  }
  setTextCursor(caret);
}

void TRichEdit::load_lines(const std::vector<std::string>& lines) {
  // Ends the open block so that clear() does not run inside it; if the box is still unshown,
  // add_line opens a fresh one.
  end_opening_edit();
  clear();
  insertion_ = base_;
  for (const std::string& line : lines) add_line(line);
}

// Sets the format of text inserted from now on and leaves existing text as it is. The selection is
// dropped, as the next insert_text would replace it.
void TRichEdit::set_selection_format(const CharFormat& format) {
  join_opening_edit();
  insertion_ = format;
  QTextCursor caret = textCursor();
  caret.clearSelection();
  setTextCursor(caret);
  ensureCursorVisible();
}

std::vector<Paragraph> TRichEdit::paragraphs() const {
  std::vector<Paragraph> result;
  // An empty line yields a paragraph without runs, including the empty last one that add_line can
  // leave.
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    Paragraph paragraph;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const CharFormat format = from_qt_format(fragment.charFormat(), base_);
      // Neighbouring fragments whose records are equal are joined, so a new run starts only where
      // the format changes.
      if (!paragraph.empty() && paragraph.back().format == format) {
        paragraph.back().text += to_utf8(fragment.text());
      } else {
        paragraph.push_back({to_utf8(fragment.text()), format});
      }
    }
    result.push_back(std::move(paragraph));
  }
  return result;
}

// Qt brings the caret into view, the top of its line a margin below the view's top, and does so
// again as the box is first shown: the view moves to the very top after that.
void TRichEdit::ScrollToStart() {
  QTextCursor caret = textCursor();
  caret.movePosition(QTextCursor::Start);
  setTextCursor(caret);
  // A zero timer fires once control is back in the event loop; with the box as its context, it is
  // dropped if the box is destroyed first.
  QTimer::singleShot(0, this, [this] { verticalScrollBar()->setValue(0); });
}

void TRichEdit::SetAccessibleName(std::string_view name) { setAccessibleName(to_qstring(name)); }
