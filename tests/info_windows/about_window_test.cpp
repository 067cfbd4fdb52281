// The about window: its layout, the terms of use and the web-address line.
#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QToolTip>

#include "info_windows/Unit2.h"
#include "platform/bevel.h"
#include "platform/image_control.h"
#include "platform/memo.h"
#include "window_checks.h"

namespace {

// Geometry is read without showing the window, so these are the positions the constructor sets,
// relative to each control's parent.
TEST(AboutLayout, PlacesEveryControl) {
  Tform2 w(nullptr);
  // The picture's control reaches two rows below the client area.
  EXPECT_EQ(w.Image1->geometry(), QRect(0, 0, 57, 329));
  EXPECT_EQ(w.Bevel1->geometry(), QRect(72, 73, 321, 7));
  EXPECT_EQ(w.OKButton->geometry(), QRect(319, 284, 75, 25));
  EXPECT_EQ(w.Memo1->geometry(), QRect(72, 128, 321, 153));
  check_texts({
      {"Label2", w.Label2, 72, 8, 37, "Fizyka", "Arial Black", 26, false, false, clWindowText, false},
      {"Label3", w.Label3, 72, 48, 13, "Pomoce dydaktyczne z fizyki", "MS Sans Serif", 9, false, false,
       clWindowText, false},
      {"Label1", w.Label1, 72, 288, 14, "Autor: zespół dydaktyczny", "Arial", 11, false, false, clWindowText, false},
      {"Label4", w.Label4, 73, 305, 14, "www.example.org/fizyka", "Arial", 11, false, true, clWindowText, false},
      {"StaticText6", w.StaticText6, 104, 96, 28, "Sprezolin", "Arial", 20, true, false, clBlue, true},
      {"StaticText8", w.StaticText8, 344, 104, 18, "Freeware", "Arial", 11, false, false, clRed, true},
  });
}

TEST(AboutTerms, NineLinesAllVisibleWithoutWrappingOrScrollBars) {
  Tform2 w(nullptr);
  w.show();
  // The window has to be on screen first. Line counts and the caret's rectangle depend on the
  // finished layout, and isVisible is false for every child of a hidden window, so the scroll bar
  // checks would pass without proving anything.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  TMemo& memo = *w.Memo1;
  EXPECT_EQ(memo.font().family(), QStringLiteral("Arial"));
  EXPECT_EQ(memo.font().pixelSize(), 12);
  EXPECT_EQ(memo.palette().color(QPalette::Base), to_qcolor(clBtnFace));
  // The loop below would find nothing to check in an empty document, so the count is settled
  // before it.
  ASSERT_EQ(memo.document()->blockCount(), 9);
  for (QTextBlock b = memo.document()->begin(); b.isValid(); b = b.next()) {
    SCOPED_TRACE(b.text().toStdString());
    EXPECT_FALSE(b.text().isEmpty());
    EXPECT_EQ(b.layout()->lineCount(), 1);  // broken by hand, so no line wraps
  }
  EXPECT_FALSE(memo.verticalScrollBar()->isVisible());
  EXPECT_FALSE(memo.horizontalScrollBar()->isVisible());
  // The last line ends inside the box.
  QTextCursor end(memo.document());
  // cursorRect is in the viewport's coordinates, so its bottom compares directly with the
  // viewport's height.
  end.movePosition(QTextCursor::End);
  EXPECT_LE(memo.cursorRect(end).bottom(), memo.viewport()->height());
}

TEST(AboutTerms, CanBeSelectedButNotChanged) {
  Tform2 w(nullptr);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  TMemo& memo = *w.Memo1;
  const QString before = memo.toPlainText();
  memo.setFocus();
  // Typing, deleting and breaking a line are tried in turn; the text is compared once after all
  // three.
  QTest::keyClicks(&memo, QStringLiteral("abc"));
  QTest::keyClick(&memo, Qt::Key_Backspace);
  QTest::keyClick(&memo, Qt::Key_Return);
  EXPECT_EQ(memo.toPlainText(), before);
  EXPECT_TRUE(memo.isReadOnly());
  // Shift+End selects from the caret to the end of its line. It works in a read-only box provided
  // that keyboard selection is left on, and it needs the caret to stand before the line's end.
  QTest::keyClick(&memo, Qt::Key_End, Qt::ShiftModifier);
  EXPECT_TRUE(memo.textCursor().hasSelection());
}

TEST(AboutWebAddress, ShowsItsTooltipAndDoesNothingWhenClicked) {
  Tform2 w(nullptr);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QLabel& label = *w.Label4;
  EXPECT_EQ(label.toolTip(), QStringLiteral("Połącz się ze stroną internetową"));

  const QPoint inside = label.rect().center();
  // Sent by hand, so the test need not wait for the hover delay. The event takes the same point
  // twice, in the label's coordinates and in the screen's.
  QHelpEvent hover(QEvent::ToolTip, inside, label.mapToGlobal(inside));
  QCoreApplication::sendEvent(&label, &hover);
  EXPECT_EQ(QToolTip::text(), QStringLiteral("Połącz się ze stroną internetową"));
  // The tooltip's text is shared by the whole application, so it is cleared before the click.
  QToolTip::hideText();

  QTest::mouseClick(&label, Qt::LeftButton, Qt::NoModifier, inside);
  // The click must neither close the window, nor take the focus from the OK button, nor alter the
  // label.
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.focusWidget(), w.OKButton);
  EXPECT_EQ(label.text(), QStringLiteral("www.example.org/fizyka"));
}

}  // namespace
