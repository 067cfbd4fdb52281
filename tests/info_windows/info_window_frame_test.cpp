// What both information windows share: the frame, focus and keys, what a screen reader finds, the
// side picture and the heading block as drawn.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "info_windows/Unit2.h"
#include "info_windows/Unit3.h"
#include "info_windows/side_picture.h"
#include "platform/bevel.h"
#include "platform/image_control.h"
#include "platform/jpeg_decode.h"
#include "platform/jpeg_image.h"
#include "platform/memo.h"
#include "platform/qt/qt_color.h"

namespace {

// An open window and the parts that the tests look at. Only the dialog is owned here; the plain
// pointers lead into it and are valid no longer than it lives.
struct Window {
  std::unique_ptr<QDialog> dialog;
  QPushButton* ok;
  QWidget* box;  // the text box that can take the focus
  QWidget* picture;
  QWidget* bevel;
  QWidget* title;
  QWidget* mark;
};

// The parameter of the suite: how to open one of the windows, and what is expected to differ
// between the two.
struct Kind {
  const char* name;
  std::function<Window()> open;
  const char* caption;
  QSize client;
  int font_pixels;
  const char* box_name;  // what a screen reader calls the text box
};

// The values follow the order of Window's members. All the parts but the button are plain QWidget
// pointers, so two of them swapped would still compile.
Window description() {
  auto* f = new Tform3(nullptr);
  return {std::unique_ptr<QDialog>(f), f->OKButton, f->RichEdit1, f->Image2, f->Bevel1, f->StaticText1, f->StaticText8};
}

Window about() {
  auto* f = new Tform2(nullptr);
  return {std::unique_ptr<QDialog>(f), f->OKButton, f->Memo1, f->Image1, f->Bevel1, f->StaticText6, f->StaticText8};
}

// GoogleTest finds this by the argument's type, in the same namespace, and prints the name for a
// parameter instead of its raw bytes.
void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
const Kind kKinds[] = {
    {"description", description, "Opis programu", {432, 329}, 11, "Tekst opisu"},
    {"about", about, "O programie", {403, 327}, 9, "Warunki używania"},
};

class InfoWindow : public testing::TestWithParam<Kind> {
 protected:
  Window shown() {
    Window w = GetParam().open();
    w.dialog->show();
    // Not an ASSERT, which returns without a value and so cannot stand in a function that returns
    // one.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w.dialog.get()));
    return w;
  }
};

void check_frame(const Window& w, const Kind& kind) {
  const QDialog& d = *w.dialog;
  EXPECT_EQ(d.windowTitle(), QString::fromUtf8(kind.caption));
  EXPECT_EQ(d.size(), kind.client);
  // A minimum and a maximum equal to the size are what keep the user from resizing the window.
  EXPECT_EQ(d.minimumSize(), kind.client);
  EXPECT_EQ(d.maximumSize(), kind.client);
  const Qt::WindowFlags flags = d.windowFlags();
  EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint));
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // One pixel is allowed for halving odd sizes.
  EXPECT_LE((d.frameGeometry().center() - screen.center()).manhattanLength(), 1);
  EXPECT_EQ(d.font().family(), QStringLiteral("MS Sans Serif"));
  EXPECT_EQ(d.font().pixelSize(), kind.font_pixels);
  EXPECT_EQ(w.ok->geometry().size(), QSize(75, 25));
  EXPECT_EQ(w.ok->text(), QStringLiteral("OK"));
  // The button's font is 11 in both windows, although the about window's own is 9.
  EXPECT_EQ(w.ok->font().pixelSize(), 11);
}

TEST_P(InfoWindow, HasAFixedCentredFrameWithACloseBoxOnly) { check_frame(shown(), GetParam()); }

TEST_P(InfoWindow, OkHasTheFocusAndTabGoesToTheTextBoxAndBack) {
  Window w = shown();
  // Asks the dialog for its focus widget, which does not depend on the window being the active one
  // on the desktop.
  EXPECT_EQ(w.dialog->focusWidget(), w.ok);
  EXPECT_TRUE(w.ok->isDefault());
  QTest::keyClick(w.ok, Qt::Key_Tab);
  EXPECT_EQ(w.dialog->focusWidget(), w.box);
  QTest::keyClick(w.box, Qt::Key_Tab);
  EXPECT_EQ(w.dialog->focusWidget(), w.ok);
}

TEST_P(InfoWindow, AScreenReaderHearsTheTextBoxByNameFromItsFirstLineAndPassesOverThePicture) {
  Window w = shown();
  QAccessibleInterface* box = QAccessible::queryAccessibleInterface(w.box);
  EXPECT_EQ(box->text(QAccessible::Name), QString::fromUtf8(GetParam().box_name));
  // A missing text interface would be dereferenced by the next lines, so the test ends here
  // without one.
  ASSERT_TRUE(box->textInterface());
  EXPECT_EQ(box->textInterface()->cursorPosition(), 0);
  EXPECT_GT(box->textInterface()->characterCount(), 300);
  // Only the accessible state says invisible; the picture is still drawn, as
  // DrawsThePictureClippedAndTheEtchedSeparator checks.
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(w.picture)->state().invisible);
}

// QDialog by itself rejects on Esc, so the two Esc cases check that these windows keep that from
// happening.
TEST_P(InfoWindow, EnterClosesUnlessTheTextBoxHasTheFocusAndEscNeverCloses) {
  struct Case {
    const char* name;
    Qt::Key key;
    bool in_box;
    bool closes;
  };
  const Case cases[] = {
      {"Enter on OK", Qt::Key_Return, false, true},
      {"keypad Enter on OK", Qt::Key_Enter, false, true},
      {"Space on OK", Qt::Key_Space, false, true},
      {"Enter in the box", Qt::Key_Return, true, false},
      {"Esc on OK", Qt::Key_Escape, false, false},
      {"Esc in the box", Qt::Key_Escape, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh window for each case, since the closing ones leave theirs hidden with its result
    // set.
    Window w = shown();
    QWidget* target = c.in_box ? w.box : w.ok;
    target->setFocus();
    QTest::keyClick(target, c.key);
    EXPECT_EQ(w.dialog->isVisible(), !c.closes);
    if (c.closes) {
      EXPECT_EQ(w.dialog->result(), 1);
    }
  }
}

TEST_P(InfoWindow, RunsModallyUntilOkAndAnswersOne) {
  Window w = GetParam().open();
  QPushButton* ok = w.ok;
  QTimer press;
  press.setSingleShot(true);
  QObject::connect(&press, &QTimer::timeout, ok, [ok] { QTest::keyClick(ok, Qt::Key_Return); });
  // exec() does not return until the dialog closes, so the key press is queued beforehand and
  // arrives once the dialog's own loop runs. Should OK stop closing the window, this test would
  // hang rather than fail.
  press.start(0);
  EXPECT_EQ(w.dialog->exec(), 1);
}

TEST_P(InfoWindow, TheCloseBoxClosesIt) {
  Window w = shown();
  EXPECT_TRUE(w.dialog->close());
  EXPECT_FALSE(w.dialog->isVisible());
}

TEST_P(InfoWindow, DrawsThePictureClippedAndTheEtchedSeparator) {
  Window w = shown();
  const QImage drawn = w.dialog->grab().toImage();
  const auto picture = decode_jpeg(side_picture_jpeg());
  ASSERT_TRUE(picture);
  EXPECT_EQ(w.picture->geometry(), QRect(0, 0, 57, 329));
  const QRgb face = to_qcolor(clBtnFace).rgb();
  for (const int y : {0, 100, GetParam().client.height() - 1}) {
    SCOPED_TRACE(y);
    // The picture's rows are 60 pixels long and the control shows 57 of them: at x = 30, y = 100
    // the pixel is number 100 * 60 + 30 = 6030.
    for (const int x : {0, 30, 56}) EXPECT_EQ(drawn.pixel(x, y), picture->pixels[y * 60 + x]);
    EXPECT_EQ(drawn.pixel(57, y), face);  // the picture's last three columns are cut off
  }

  // QRect's bottom() is the last row inside it. In the description window the bevel starts at 57
  // and is 7 high, so its bottom is 63: shadow on row 62, highlight on 63, and plain face at 57
  // and 61.
  const QRect bevel = w.bevel->geometry();
  EXPECT_EQ(bevel.size(), QSize(321, 7));
  for (const int x : {bevel.left(), bevel.center().x(), bevel.right()}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(drawn.pixel(x, bevel.top()), face);
    EXPECT_EQ(drawn.pixel(x, bevel.bottom() - 2), face);
    EXPECT_EQ(drawn.pixel(x, bevel.bottom() - 1), to_qcolor(clBtnShadow).rgb());
    EXPECT_EQ(drawn.pixel(x, bevel.bottom()), to_qcolor(clBtnHighlight).rgb());
  }
}

TEST_P(InfoWindow, DrawsTheTitleInBlueAndTheMarkInRed) {
  Window w = shown();
  const QImage drawn = w.dialog->grab().toImage();
  // Pixels of the text that are mostly the one primary colour (the rest is smoothing).
  const auto count = [&](QWidget* where, int primary) {
    int n = 0;
    const QRect r = where->geometry();
    for (int y = r.top(); y <= r.bottom(); ++y) {
      for (int x = r.left(); x <= r.right(); ++x) {
        const QColor c = drawn.pixelColor(x, y);
        const int channels[] = {c.red(), c.green(), c.blue()};
        // Grey has equal channels, so it cannot be above 150 in one and below 100 in the others: a
        // grey background adds nothing to the count.
        bool strong = channels[primary] > 150;
        for (int i = 0; i < 3; ++i) strong = strong && (i == primary || channels[i] < 100);
        n += strong ? 1 : 0;
      }
    }
    return n;
  };
  // Lower bounds rather than exact counts, as smoothing varies with the fonts. The mark's is lower
  // because its text is shorter and smaller.
  EXPECT_GT(count(w.title, 2), 100);
  EXPECT_GT(count(w.mark, 0), 15);
}

// Runs each test above once per window and names it after the window instead of by number.
INSTANTIATE_TEST_SUITE_P(Both, InfoWindow, testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

}  // namespace
