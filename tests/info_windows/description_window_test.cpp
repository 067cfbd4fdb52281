// The description window: its layout, and the document its builder writes, read back run by
// run with every run's exact format.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "info_windows/Unit3.h"
#include "info_windows/text_position.h"
#include "platform/bevel.h"
#include "platform/image_control.h"
#include "window_checks.h"

namespace {

// The document's usual format: 200 high, on the baseline, with the effects and the colour
// (0x00RRGGBB, so 0x0000FF is blue) left to the caller.
CharFormat times(TFontStyles effects, std::uint32_t colour = 0x000000) {
  return {"Times New Roman", EASTEUROPE_CHARSET, 200, 0, false, colour, effects};
}

// Works on its own copy of the format, so the constants passed in below keep their values.
CharFormat shifted(CharFormat f, int height, int offset) {
  f.height = height;
  f.offset = offset;
  return f;
}

// These constants are initialised in the order they stand in, and the shifted ones at the end copy
// earlier ones, so keep the plain formats above them.
const CharFormat regular = times(0);
const CharFormat italic = times(fsItalic);
const CharFormat bold_italic = times(fsBold | fsItalic);
const CharFormat blue_italic = times(fsItalic, 0x0000FF);
const CharFormat blue_underlined = times(fsUnderline, 0x0000FF);
const CharFormat symbol{"Symbol", SYMBOL_CHARSET, 200, 0, false, 0x000000, 0};
const CharFormat courier_bold_italic{"Courier New", EASTEUROPE_CHARSET, 200, 0, false, 0x000000, fsBold | fsItalic};
// A superscript is 0.7 of the text's height, raised by 0.3 of its own: 200 gives 140, and 140
// gives 42. The subscript below has the same size and the opposite offset.
const CharFormat raised = shifted(regular, 140, 42);
const CharFormat lowered_italic = shifted(italic, 140, -42);

// One piece of the text with its format. Neighbouring pieces may share a format; expected_document
// joins those, so a row is not necessarily a run.
struct Row {
  int paragraph;
  const char* text;
  CharFormat format;
};

// Paragraph 0 is the empty first line.
std::vector<Paragraph> expected_document() {
  // Rows stand in reading order, since the loop below only appends. The spaces at the ends of the
  // pieces are part of the text that is compared.
  const Row rows[] = {
      {1, "Działającą na ciało siłę ", regular},  // 1
      {1, "F", bold_italic},  // 2
      {1, ", która jest proporcjonalna do przesunięcia ", regular},  // 3
      {1, "y ", bold_italic},  // 4
      {1, "ciała od początku układu i która jest skierowana ku początkowi ", regular},  // 5
      {1, "układu, nazywamy ", regular},  // 6
      {1, "siłą harmoniczną ", blue_italic},  // 7
      {1, "lub ", regular},  // 8
      {1, "siłą sprężystości", blue_italic},  // 9
      {1, "; ", regular},  // 10
      {1, "F ", bold_italic},  // 11
      {1, "= ", italic},  // 12
      {1, "–k", italic},  // 13
      {1, "y", bold_italic},  // 14
      {1, ". ", regular},  // 15
      {1, "Jeżeli sprężyna, o stałej sprężystości ", regular},  // 16
      {1, "k ", italic},  // 17
      {1, ", zostanie rozciągnięta ", regular},  // 18
      {1, "tak aby masa ", regular},  // 19
      {1, "m ", italic},  // 20
      {1, "(zaczepiona do sprężyny) znalazła się w położeniu ", regular},  // 21
      {1, "y = A", italic},  // 22
      {1, ", to energia nagromadzona w układzie jest równa (1/2)", regular},  // 23
      {1, "kA", italic},  // 24
      {1, "2", raised},  // 25
      {1, ". ", regular},  // 26
      {1, "Jeżeli teraz zwolnimy sprężynę, to położenie masy ", regular},  // 27
      {1, "w funkcji czasu zmienia się zgodnie z równaniem ", regular},  // 28
      {1, "y = A", italic},  // 29
      {1, "cos", regular},  // 30
      {1, "ω", symbol},  // 31
      {1, "t", italic},  // 32
      {1, ", gdzie ", regular},  // 33
      {1, "ω", symbol},  // 34
      {1, " = (", regular},  // 35
      {1, "k/m", italic},  // 36
      {1, ")", regular},  // 37
      {1, "1/2", raised},  // 38
      {1, ". ", regular},  // 39
      {1, "Zmienia się też energia potencjalna i ", regular},  // 40
      {1, "kinetyczna, ale ich suma (zgodnie z zasadą zachowania energii) w ", regular},  // 41
      {1, "dowolnej chwili jest stała i równa ", regular},  // 42
      {1, "E", italic},  // 43
      {1, "p", lowered_italic},  // 44
      {1, " + E", italic},  // 45
      {1, "k", lowered_italic},  // 46
      {1, " = ", italic},  // 47
      {1, "(1/2)", regular},  // 48
      {1, "kA", italic},  // 49
      {1, "2", raised},  // 50
      {1, ".", regular},  // 51
      {2, "Program pozwala śledzić ruch masy zawieszonej na ", regular},  // 52
      {2, "nieważkiej sprężynie w zależności od jej współczynnika sprężystości ", regular},  // 53
      {2, "k", italic},  // 54
      {2, ", masy ", regular},  // 55
      {2, "m ", italic},  // 56
      {2, "zawieszonej na ", regular},  // 57
      {2, "sprężynie i od amplitudy ruchu ", regular},  // 58
      {2, "A", italic},  // 59
      {2, ". Wartości tych parametrów można zmieniać za ", regular},  // 60
      {2, "pomocą suwaków. Na dwóch wykresach umieszczonych po prawej stronie ", regular},  // 61
      {2, "wykreślane są zależności czasowe wychylenia ", regular},  // 62
      {2, "y", italic},  // 63
      {2, "(", regular},  // 64
      {2, "t", italic},  // 65
      {2, "), prędkości ", regular},  // 66
      {2, "v", courier_bold_italic},  // 67
      {2, "(", regular},  // 68
      {2, "t", italic},  // 69
      {2, ") oraz energii ", regular},  // 70
      {2, "kinetycznej i potencjalnej. Polecenie ", regular},  // 71
      {2, "Pauza ", italic},  // 72
      {2, ", z menu programu, pozwala zatrzymać ", regular},  // 73
      {2, "program i odczytać (w danej chwili) te wartości. Polecenie ", regular},  // 74
      {2, "Kontynuacja ", italic},  // 75
      {2, "pozwala na dalsze wykonywanie programu.", regular},  // 76
      {3, "", regular},  // 77
      {3, "Więcej na ten temat można dowiedzieć się z ", regular},  // 78
      {3, "wykładu 12 w zbiorze notatek „Wykłady z fizyki ogólnej”, ", regular},  // 79
      {3, "dostępnych na stronie internetowej ", regular},  // 80
      {3, "www.example.org/fizyka/wyklady", blue_underlined},  // 81
      {3, ".", regular},  // 82
  };
  // One entry for paragraphs 0 to 3. Rows index it without a bounds check, so a row for a further
  // paragraph needs a larger count here. No row names paragraph 0, which therefore stays without
  // runs.
  std::vector<Paragraph> document(4);
  for (const Row& row : rows) {
    Paragraph& p = document[row.paragraph];
    const std::string text = row.text;
    // An empty piece makes no run: row 77 leaves paragraph 3 as it was, and row 78 starts its
    // first run.
    if (text.empty()) continue;
    // The text is expected back in runs as long as their format lasts, so a piece that continues
    // the format extends the last run. Rows 5 and 6, both regular, become one run, and so do 12
    // and 13, "= –k"; row 14 differs in being bold and starts a new one. Paragraphs do not share
    // runs, as the last run is looked up in the row's own paragraph.
    if (!p.empty() && p.back().format == row.format) {
      p.back().text += text;
    } else {
      p.push_back({text, row.format});
    }
  }
  return document;
}

// Compares text and format separately for each run, so that a failure tells which of the two
// differs and, through the traces, in which paragraph and run.
TEST(DescriptionText, ReadsBackRunByRunWithEveryFormat) {
  const Tform3 window(nullptr);
  const std::vector<Paragraph> actual = window.RichEdit1->paragraphs();
  const std::vector<Paragraph> expected = expected_document();
  // An assertion that ends the test, because the indexing below would run past the end of a
  // shorter document; the same holds for the run counts inside the loop.
  ASSERT_EQ(actual.size(), expected.size());
  EXPECT_TRUE(actual[0].empty());
  for (std::size_t p = 0; p < expected.size(); ++p) {
    SCOPED_TRACE(testing::Message() << "paragraph " << p);
    ASSERT_EQ(actual[p].size(), expected[p].size());
    for (std::size_t r = 0; r < expected[p].size(); ++r) {
      SCOPED_TRACE(expected[p][r].text);
      EXPECT_EQ(actual[p][r].text, expected[p][r].text);
      EXPECT_EQ(actual[p][r].format, expected[p][r].format);
    }
  }
}

// The state that building the text leaves behind. The window is not shown here: once it is, the
// caret is expected at the beginning instead, as TheBoxIsReadOnlyAndScrollsOnlyVertically checks.
TEST(DescriptionText, LeavesTheCaretAtTheEndAndTheFormatRegular) {
  const Tform3 window(nullptr);
  EXPECT_TRUE(window.RichEdit1->textCursor().atEnd());
  EXPECT_FALSE(window.RichEdit1->textCursor().hasSelection());
  // The last piece, the full stop after the blue underlined address, is regular again, so neither
  // the colour nor the underline may stay on for text inserted next.
  EXPECT_EQ(window.RichEdit1->insertion_format(), regular);
  EXPECT_EQ(window.RichEdit1->base_font().height, 200);
}

// The first window still exists while the second is built, so state shared between the two that
// changed the text or a format would show as a difference.
TEST(DescriptionText, ASecondOpeningBuildsTheSameDocument) {
  const Tform3 first(nullptr);
  const Tform3 second(nullptr);
  EXPECT_EQ(first.RichEdit1->paragraphs(), second.RichEdit1->paragraphs());
}

// A position of +1 raises, -1 lowers and 0 returns to the baseline. Shifting multiplies the height
// by 0.7 and takes 0.3 of the new height as the offset; returning divides by 0.7 and clears the
// offset.
TEST(TextPosition, ScalesTheHeightAndDerivesTheOffsetRoundingTiesToEven) {
  struct Case {
    int height, offset, position;
    int new_height, new_offset;
  };
  // The last three cases tell the rounding rules apart: rounding halves away from zero would turn
  // 10.5 into 11 and -10.5 into -11, whereas 3.5 becomes 4 under either rule.
  const Case cases[] = {
      {200, 0, +1, 140, 42},   // 200 * 0.7 and 140 * 0.3 lie just below 140 and 42
      {200, 0, -1, 140, -42},
      {140, 42, 0, 200, 0},    // 140 / 0.7 lies just above 200
      {140, -42, 0, 200, 0},
      {15, 0, +1, 10, 3},      // 10.5 goes to 10
      {50, 0, -1, 35, -10},    // -10.5 goes to -10
      {5, 0, +1, 4, 1},        // 3.5 goes to 4
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.height << " at " << c.position);
    // Starts from a format with a colour and an effect of its own, and the expected one is a copy
    // of it, so the comparison also fails if the shift alters anything besides height and offset.
    CharFormat before = blue_italic;
    before.height = c.height;
    before.offset = c.offset;
    CharFormat expected = before;
    expected.height = c.new_height;
    expected.offset = c.new_offset;
    EXPECT_EQ(shifted_format(before, c.position), expected);
  }
}

// The window is not shown, so these places have to be set by its construction alone. Rectangles
// are left, top, width and height: the text box spans 64 to 425 across, and the button below it
// ends at 426.
TEST(DescriptionLayout, PlacesEveryControl) {
  Tform3 w(nullptr);
  EXPECT_EQ(w.Image2->geometry(), QRect(0, 0, 57, 329));
  EXPECT_EQ(w.Bevel1->geometry(), QRect(72, 57, 321, 7));
  EXPECT_EQ(w.OKButton->geometry(), QRect(351, 296, 75, 25));
  EXPECT_EQ(w.RichEdit1->geometry(), QRect(64, 104, 361, 185));
  check_texts({
      {"Label3", w.Label3, 72, 0, 37, "Fizyka", "Arial Black", 26, false, false, clWindowText, false},
      {"Label4", w.Label4, 72, 40, 13, "Pomoce dydaktyczne z fizyki", "MS Sans Serif", 11, false, false,
       clWindowText, false},
      {"Label1", w.Label1, 64, 304, 14, "Autor: zespół dydaktyczny", "Arial", 11, false, false, clWindowText, false},
      {"StaticText8", w.StaticText8, 328, 80, 18, "Freeware", "Arial", 11, false, false, clRed, true},
      {"StaticText1", w.StaticText1, 88, 72, 28, "Sprezolin", "Arial", 20, true, false, clBlue, true},
  });
}

TEST(DescriptionLayout, TheBoxIsReadOnlyAndScrollsOnlyVertically) {
  Tform3 w(nullptr);
  w.show();
  // A widget counts as visible only while its window is shown, so the scroll bar checks below need
  // the window on screen first.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  TRichEdit& box = *w.RichEdit1;
  EXPECT_TRUE(box.isReadOnly());
  EXPECT_TRUE(box.verticalScrollBar()->isVisible());
  EXPECT_FALSE(box.horizontalScrollBar()->isVisible());
  // the view and the caret open at the beginning of the text, for reading on line by line; the
  // window's showing sets the view once the box has had its first layout
  EXPECT_TRUE(QTest::qWaitFor([&] { return box.verticalScrollBar()->value() == 0; }))
      << "the view stays at " << box.verticalScrollBar()->value();
  // Proves that the text is longer than the box. If everything fitted, the view would stand at 0
  // whatever the window did, and the wait above would prove nothing.
  EXPECT_GT(box.verticalScrollBar()->maximum(), 0);
  EXPECT_EQ(box.textCursor().position(), 0);
  EXPECT_EQ(box.font().family(), QStringLiteral("Times New Roman"));
  EXPECT_EQ(box.palette().color(QPalette::Base), to_qcolor(clWindow));

  // The caret is at 0 with the whole text after it, so in an editable box the letters would go in
  // and Delete would have something to remove. Comparing the full text catches both.
  box.setFocus();
  const QString before = box.toPlainText();
  QTest::keyClicks(&box, QStringLiteral("abc"));
  QTest::keyClick(&box, Qt::Key_Delete);
  EXPECT_EQ(box.toPlainText(), before);
}

}  // namespace
