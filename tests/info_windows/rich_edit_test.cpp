// The rich-text box: how a format is drawn, the insertion format, the line list, scrolling and
// the keys it keeps.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QScrollBar>
#include <QTest>
#include <functional>

#include "platform/qt/rich_edit_format.h"

namespace {

// The format that each test starts from. Height counts twentieths of a point, so 200 is drawn at
// 10 points and 140 at 7; the colour is automatic and there are no effects.
const CharFormat kBase{"Times New Roman", EASTEUROPE_CHARSET, 200, 0, true, 0, 0};

// Changes a copy of kBase, so an expected format spells out only what differs from the base and
// all other fields are compared against it too.
CharFormat with(std::function<void(CharFormat&)> change) {
  CharFormat f = kBase;
  change(f);
  return f;
}

std::string text_of(const Paragraph& paragraph) {
  std::string text;
  for (const TextRun& run : paragraph) text += run.text;
  return text;
}

// An empty paragraph gives an empty string, so the result also shows how many paragraphs there are
// and where the blank ones stand.
std::vector<std::string> texts(const TRichEdit& box) {
  std::vector<std::string> result;
  for (const Paragraph& p : box.paragraphs()) result.push_back(text_of(p));
  return result;
}

TEST(RichEditFormat, DrawsEachAttributeOfTheRecord) {
  struct Case {
    const char* name;
    CharFormat format;
    double points;
    int weight;
    bool italic, underline, strike_out;
    double baseline_percent;
  };
  // The offset is in the same unit as the height but is drawn as a percentage of it: 42 / 140 is
  // 30 percent up, and -42 gives 30 percent down.
  const Case cases[] = {
      {"plain", kBase, 10, QFont::Normal, false, false, false, 0},
      {"bold italic", with([](CharFormat& f) { f.effects = fsBold | fsItalic; }), 10, QFont::Bold, true, false,
       false, 0},
      {"underline, strike-out", with([](CharFormat& f) { f.effects = fsUnderline | fsStrikeOut; }), 10,
       QFont::Normal, false, true, true, 0},
      {"raised", with([](CharFormat& f) { f.height = 140, f.offset = 42; }), 7, QFont::Normal, false, false, false,
       30},
      {"lowered", with([](CharFormat& f) { f.height = 140, f.offset = -42; }), 7, QFont::Normal, false, false,
       false, -30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QTextCharFormat qt = to_qt_format(c.format);
    EXPECT_EQ(qt.fontFamilies().toStringList(), QStringList{QStringLiteral("Times New Roman")});
    EXPECT_DOUBLE_EQ(qt.fontPointSize(), c.points);
    EXPECT_EQ(qt.fontWeight(), c.weight);
    EXPECT_EQ(qt.fontItalic(), c.italic);
    EXPECT_EQ(qt.fontUnderline(), c.underline);
    EXPECT_EQ(qt.fontStrikeOut(), c.strike_out);
    EXPECT_DOUBLE_EQ(qt.baselineOffset(), c.baseline_percent);
  }
}

TEST(RichEditFormat, AutomaticColourLeavesTheTextColourToThePalette) {
  // The property has to be absent, not merely black: an explicit brush would win over the palette.
  // In the record, colours are 0xRRGGBB, so 0x0000FF below is blue.
  EXPECT_FALSE(to_qt_format(kBase).hasProperty(QTextFormat::ForegroundBrush));
  const QTextCharFormat blue = to_qt_format(with([](CharFormat& f) { f.automatic_colour = false, f.colour = 0x0000FF; }));
  EXPECT_EQ(blue.foreground().color(), QColor(0, 0, 255));
}

// Each case compares the whole insertion format, so a setter that also disturbs a neighbouring
// field fails just like one that does nothing.
TEST(RichEditInsertion, EachChangeTouchesOnlyItsOwnAttribute) {
  struct Case {
    const char* name;
    std::function<void(TRichEdit&)> change;
    CharFormat expected;
  };
  // Longer than a face name may be: 31 characters are kept. The lambda below holds this string by
  // reference, so it must outlive the cases.
  const std::string long_face(40, 'x');
  const Case cases[] = {
      {"charset", [](TRichEdit& b) { b.set_insertion_charset(SYMBOL_CHARSET); },
       with([](CharFormat& f) { f.charset = SYMBOL_CHARSET; })},
      {"face", [](TRichEdit& b) { b.set_insertion_face("Courier New"); },
       with([](CharFormat& f) { f.face = "Courier New"; })},
      {"face of 40 characters keeps 31", [&](TRichEdit& b) { b.set_insertion_face(long_face); },
       with([](CharFormat& f) { f.face = std::string(31, 'x'); })},
      {"colour", [](TRichEdit& b) { b.set_insertion_colour(clBlue); },
       with([](CharFormat& f) { f.automatic_colour = false, f.colour = 0x0000FF; })},
      {"black is a colour, not automatic", [](TRichEdit& b) { b.set_insertion_colour(clBlack); },
       with([](CharFormat& f) { f.automatic_colour = false, f.colour = 0; })},
      {"window text is automatic",
       [](TRichEdit& b) {
         // Red is set first so that there is something to undo. Window text must bring back both
         // the automatic flag and the colour 0 for the format to equal kBase.
         b.set_insertion_colour(clRed);
         b.set_insertion_colour(clWindowText);
       },
       kBase},
      {"effects replace the old ones",
       [](TRichEdit& b) {
         // If the second call added to the first, bold and strike-out would still be set beside
         // italic.
         b.set_insertion_effects(fsBold | fsStrikeOut);
         b.set_insertion_effects(fsItalic);
       },
       with([](CharFormat& f) { f.effects = fsItalic; })},
      {"base size leaves the insertion format", [](TRichEdit& b) { b.set_base_font_size(12); }, kBase},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TRichEdit box(nullptr, 0, 0, 200, 100, kBase);
    c.change(box);
    EXPECT_EQ(box.insertion_format(), c.expected);
  }
}

// Neighbouring insertions in an equal format join into one run, so "ab" and "c" come back as
// "abc". The raised "2" starts a second run in the same paragraph, and the caret ends after four
// characters.
TEST(RichEditInsertion, TextTakesTheInsertionFormatWhichStaysForTheNextInsertion) {
  TRichEdit box(nullptr, 0, 0, 200, 100, kBase);
  box.set_insertion_effects(fsItalic);
  box.insert_text("ab");
  box.insert_text("c");
  box.set_insertion_format(with([](CharFormat& f) { f.height = 140, f.offset = 42; }));
  box.insert_text("2");

  const CharFormat italic = with([](CharFormat& f) { f.effects = fsItalic; });
  const CharFormat raised = with([](CharFormat& f) { f.height = 140, f.offset = 42; });
  const std::vector<Paragraph> expected = {{{"abc", italic}, {"2", raised}}};
  EXPECT_EQ(box.paragraphs(), expected);
  EXPECT_EQ(box.insertion_format(), raised);
  EXPECT_EQ(box.textCursor().position(), 4);
}

TEST(RichEditLines, AddingALineFillsAnEmptyLastLineOrStartsANewOne) {
  struct Case {
    const char* name;
    std::vector<std::string> loaded;
    std::string typed;  // inserted at the caret after loading
    std::string added;
    std::vector<std::string> paragraphs;
  };
  // Loading ends each line with a break, so {"a"} becomes "a" and an empty last line. Adding "b"
  // there fills that line and opens a new one: "a", "b", "". With "x" typed on the last line,
  // adding "y" breaks first and leaves no empty line after it.
  const Case cases[] = {
      {"one empty line loads as an empty paragraph, caret below it", {""}, "x",
       "y", {"", "x", "y"}},
      {"empty last line: the text goes in at its start", {"a"}, "", "b",
       {"a", "b", ""}},
      {"text on the last line: a break, then the text", {""}, "end of a paragraph",
       "", {"", "end of a paragraph", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TRichEdit box(nullptr, 0, 0, 200, 100, kBase);
    // The order matters: loading puts the caret on the empty last line, and the typed text then
    // decides which of the two ways add_line takes.
    box.load_lines(c.loaded);
    box.insert_text(c.typed);
    box.add_line(c.added);
    EXPECT_EQ(texts(box), c.paragraphs);
    EXPECT_TRUE(box.textCursor().atEnd());
  }
}

// Loading replaces the text and also drops the bold set before it; otherwise the new lines would
// inherit whatever format was last in use.
TEST(RichEditLines, LoadingStartsAgainFromTheBaseFont) {
  TRichEdit box(nullptr, 0, 0, 200, 100, kBase);
  box.insert_text("old");
  box.set_insertion_effects(fsBold);
  box.load_lines({"new"});
  EXPECT_EQ(texts(box), (std::vector<std::string>{"new", ""}));
  EXPECT_EQ(box.insertion_format(), kBase);
}

TEST(RichEditView, WrapsWordsAndScrollsOnlyVertically) {
  TRichEdit box(nullptr, 0, 0, 200, 100, kBase);
  box.insert_text("short");
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  EXPECT_FALSE(box.verticalScrollBar()->isVisible());

  // Many lines of words, and one word far wider than the box.
  for (int i = 0; i < 40; ++i) box.insert_text(" words that wrap");
  // A word with no place to break must be split inside, or the text would be wider than the 200
  // pixel box and need sideways scrolling.
  box.insert_text(std::string(200, 'w'));
  // Layout and scroll bar changes may still be waiting as posted events, so they are handled
  // before the bars are looked at.
  QCoreApplication::processEvents();
  EXPECT_TRUE(box.verticalScrollBar()->isVisible());
  EXPECT_FALSE(box.horizontalScrollBar()->isVisible());
  // A hidden bar alone would not prove this, as the text could still be scrolled by other means; a
  // maximum of 0 means there is nowhere to scroll to.
  EXPECT_EQ(box.horizontalScrollBar()->maximum(), 0);
}

TEST(RichEditKeys, KeepsEnterAndLetsEscapeGo) {
  TRichEdit box(nullptr, 0, 0, 200, 100, kBase);
  // An accepted key stops at the box, while an ignored one is passed on to the parent, which is
  // how a window around the box could still see Escape.
  for (const auto& [key, kept] : {std::pair{Qt::Key_Return, true}, {Qt::Key_Enter, true}, {Qt::Key_Escape, false}}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &press);
    EXPECT_EQ(press.isAccepted(), kept) << key;
  }
  // Qt counts the closing paragraph separator, so an empty document has one character. Enter is
  // thus used up without adding a line.
  EXPECT_EQ(box.document()->characterCount(), 1);  // nothing was typed
}

}  // namespace
