// The main window as laid out: client area, controls, menu, focus order, timer, window flags and
// the first picture.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "main_window/Unit1.h"
#include "platform/image_control.h"
#include "platform/label.h"
#include "platform/menu.h"
#include "platform/scroll_bar.h"
#include "platform/timer.h"

// Qt Test calls each private slot as a test, and each one builds its own TForm1, so window state
// does not carry over from one to the next. QVERIFY and QCOMPARE leave the slot at the first
// failure.
class LayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void clientAreaBelowTheMenuBar() {
    TForm1 f;
    // The constructor has to set the global Form1 to the new window.
    QCOMPARE(Form1, &f);
    QCOMPARE(f.centralWidget()->size(), QSize(632, 434));
    QCOMPARE(f.centralWidget()->y(), f.menuBar()->height());
    // The menu bar's height depends on the style and font, so it is read from the window. The
    // client area stays 632 by 434 and the bar's height comes on top.
    QCOMPARE(f.size(), QSize(632, 434 + f.menuBar()->height()));
    QCOMPARE(f.minimumSize(), f.maximumSize());
    QCOMPARE(f.windowTitle(), QString("Sprezolin"));
    QVERIFY(!(f.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(f.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!f.windowIcon().isNull());
    QVERIFY(f.windowIcon().availableSizes().contains(QSize(32, 32)));
    // The form shows itself; nothing here calls show().
    QVERIFY(f.isVisible());
  }

  // Qt Test pairs this with textControls() by name and runs that slot once for each row.
  void textControls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("opaque");
    // The plain labels have no colour of their own and follow the palette, so the expected value
    // is read from it; the opaque captions use fixed colours.
    const QColor text = QApplication::palette().color(QPalette::WindowText);
    // Captions go through fromUtf8 because some hold Polish letters.
    const auto row = [&](const char* n, QRect g, const char* c, QColor col, bool opaque) {
      QTest::newRow(n) << QString(n) << g << QString::fromUtf8(c) << col << opaque;
    };
    row("Label4", {64, 24, 40, 15}, "Masa =", text, false);
    row("Label5", {112, 24, 53, 15}, "0.010 [kg]", text, false);
    row("Label6", {224, 24, 16, 15}, "k =", text, false);
    row("Label7", {248, 24, 56, 15}, "0.10 [N/m]", text, false);
    row("Label1", {376, 24, 67, 15}, " Amplituda =", text, false);
    row("Label8", {455, 24, 21, 15}, "0 %", text, false);
    row("label2", {350, 40, 7, 15}, "0", text, false);
    row("Label3", {488, 40, 21, 15}, "Max", text, false);
    row("StaticText1", {233, 104, 65, 19}, "Wychylenie", Qt::red, true);
    row("StaticText2", {304, 104, 56, 19}, "Prędkość", Qt::blue, true);
    row("StaticText3", {368, 104, 50, 19}, "Energia:", Qt::black, true);
    row("StaticText4", {423, 104, 60, 19}, "kinetyczna", QColor(0x80, 0, 0), true);
    row("StaticText5", {486, 104, 68, 19}, "potencjalna", QColor(0, 0x80, 0), true);
    row("StaticText6", {554, 104, 55, 19}, "całkowita", QColor(0xFF, 0, 0xFF), true);
  }

  void textControls() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(QColor, colour);
    QFETCH(bool, opaque);
    TForm1 f;
    const QMap<QString, QLabel*> labels = {
        {"Label1", f.Label1}, {"label2", f.label2}, {"Label3", f.Label3}, {"Label4", f.Label4},
        {"Label5", f.Label5}, {"Label6", f.Label6}, {"Label7", f.Label7}, {"Label8", f.Label8},
        {"StaticText1", f.StaticText1}, {"StaticText2", f.StaticText2}, {"StaticText3", f.StaticText3},
        {"StaticText4", f.StaticText4}, {"StaticText5", f.StaticText5}, {"StaticText6", f.StaticText6}};
    QLabel* l = labels.value(name);
    // A row whose name is not in the map gives a null pointer, which must stop the test here
    // before it is used.
    QVERIFY(l);
    QCOMPARE(l->text(), caption);
    QCOMPARE(l->pos(), geometry.topLeft());
    QCOMPARE(l->height(), geometry.height());
    // The opaque captions have a fixed width. The others follow their text, so their width is
    // compared with the font's measure.
    if (opaque) {
      QCOMPARE(l->width(), geometry.width());
    } else {
      // sized to the caption: the substituted face is metric-compatible, so close to the stored width
      QCOMPARE(l->width(), l->fontMetrics().horizontalAdvance(caption));
      // Up to three pixels of difference are allowed: Label5, stored as 53, may be 50 to 56 wide.
      QVERIFY2(qAbs(l->width() - geometry.width()) <= 3, qPrintable(QString::number(l->width())));
    }
    QCOMPARE(l->font().family(), QString("Arial"));
    QCOMPARE(l->font().pixelSize(), 12);
    QCOMPARE(l->palette().color(QPalette::WindowText), colour);
    QCOMPARE(l->autoFillBackground(), opaque);
    QCOMPARE(l->focusPolicy(), Qt::NoFocus);
    // The opaque captions lie on top of the plot image. Only the top left corner is tested.
    if (opaque) QVERIFY(f.wykres2->geometry().contains(l->geometry().topLeft()));
  }

  void slidersAndImages() {
    TForm1 f;
    struct Row {
      TScrollBar* bar;
      QRect geometry;
      int min, max, pos;
    };
    // Each row holds the bar, its rectangle, then minimum, maximum and starting position. The
    // positions are whole numbers: a mass of 10 is shown as 0.010 kg and a spring constant of 10
    // as 0.10 N/m.
    for (const Row& r : {Row{f.masa1, {48, 40, 121, 14}, 10, 25, 10}, Row{f.kspr1, {200, 40, 121, 14}, 10, 30, 10},
                         Row{f.amp1, {360, 40, 121, 14}, 0, 100, 0}}) {
      QCOMPARE(r.bar->geometry(), r.geometry);
      QCOMPARE(r.bar->orientation(), Qt::Horizontal);
      QCOMPARE(r.bar->minimum(), r.min);
      QCOMPARE(r.bar->maximum(), r.max);
      QCOMPARE(r.bar->Position(), r.pos);
      QCOMPARE(r.bar->singleStep(), 1);
      // With a page step of 1, clicking the trough or pressing a Page key moves as little as an
      // arrow does.
      QCOMPARE(r.bar->pageStep(), 1);
      QVERIFY(!r.bar->invertedControls());
      QVERIFY(r.bar->isEnabled());
    }
    QCOMPARE(f.wykres1->geometry(), QRect(26, 104, 160, 300));
    QCOMPARE(f.wykres2->geometry(), QRect(216, 104, 400, 300));
    // The bitmaps already have their full size before anything is started.
    QCOMPARE(f.wykres1->picture().Width(), 160);
    QCOMPARE(f.wykres2->picture().Height(), 300);
    QCOMPARE(f.centralWidget()->font().family(), QString("Arial"));
    QCOMPARE(f.centralWidget()->font().pixelSize(), 15);
  }

  void menuAndAccessKeys() {
    TForm1 f;
    const QList<QAction*> bar = f.menuBar()->actions();
    QCOMPARE(bar.size(), 5);
    QCOMPARE(bar[0], f.Start1);
    QCOMPARE(bar[1], f.Pauza1);
    QCOMPARE(bar[2], f.Kontynuacja1);
    QCOMPARE(bar[3], f.Koniec1);
    QCOMPARE(bar[4], f.Pomoc1->menuAction());
    // Access letters must differ within the bar: K is taken by Kontynuacja, so Koniec uses o, and
    // Pomoc falls back on m because P and o are both in use.
    QCOMPARE(f.Start1->text(), QString("&Start"));
    QCOMPARE(f.Pauza1->text(), QString("&Pauza"));
    QCOMPARE(f.Kontynuacja1->text(), QString("&Kontynuacja"));
    QCOMPARE(f.Koniec1->text(), QString("K&oniec"));
    QCOMPARE(f.Pomoc1->title(), QString("Po&moc"));
    QCOMPARE(f.Pomoc1->actions(), (QList<QAction*>{f.Opisprogramu1, f.Oprogramie1}));
    QCOMPARE(f.Opisprogramu1->text(), QString("&Opis programu"));
    QCOMPARE(f.Oprogramie1->text(), QString("O &programie"));
    // Access keys work through the & in the text, so the actions must have no separate shortcuts.
    // Only Pomoc may open a menu; the other entries act at once.
    for (QAction* a : bar + f.Pomoc1->actions()) {
      QVERIFY(a->isEnabled());
      QVERIFY(a->shortcut().isEmpty());
      QVERIFY(!a->menu() || a == f.Pomoc1->menuAction());
    }
  }

  void focusOrderAndTimer() {
    TForm1 f;
    // Until the window is active, focusWidget() may be null, and the key clicks below would have
    // no target.
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QCOMPARE(QApplication::focusWidget(), f.masa1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The order is not that of the screen: from left to right the bars are masa1, kspr1 and amp1,
    // but Tab visits amp1 second. The third Tab wraps round to the first.
    QCOMPARE(QApplication::focusWidget(), f.amp1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.kspr1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.masa1);
    QCOMPARE(f.Timer1->Interval(), 30);
    // The interval is set in advance, but the timer must stay off until something starts it.
    QVERIFY(!f.Timer1->Enabled());
    QVERIFY(!f.Timer1->running());
  }

  void startUpStateAndFirstPicture() {
    TForm1 f;
    QCOMPARE(Unit1::czas, 0.0);
    QCOMPARE(Unit1::amp, 0.0);
    QCOMPARE(Unit1::masa, 0.010);
    QCOMPARE(Unit1::kspr, 0.10);
    // The angular frequency is the root of spring constant over mass: 0.10 / 0.010 is 10, and its
    // root is about 3.162.
    QCOMPARE(Unit1::omega0, std::sqrt(10.0));
    QCOMPARE(Unit1::wychylenie, 0.0);
    QCOMPARE(Unit1::plot.x_pop, 31);
    QCOMPARE(Unit1::plot.ec, 88);
    const TBitmap& spring = f.wykres1->picture();
    // Masks off the top byte, so that a pixel can be compared with a plain 0xRRGGBB value whatever
    // its alpha is.
    const auto rgb = [](const TBitmap& b, int x, int y) { return b.Pixel(x, y) & 0xFFFFFFu; };
    QCOMPARE(rgb(spring, 0, 0), 0x000000u);           // frame
    QCOMPARE(rgb(spring, 80, 15), 0xC0C0C0u);         // ceiling
    QCOMPARE(rgb(spring, 80, 30), 0xC0C0C0u);         // hook
    QCOMPARE(rgb(spring, 20, 127), 0xC0C0C0u);        // rest mark
    QCOMPARE(rgb(spring, 81, 120), 0xFF0000u);        // rod
    QCOMPARE(rgb(spring, 82, 133), 0xC0C0C0u);        // inside the ball
    const TBitmap& plots = f.wykres2->picture();
    QCOMPARE(rgb(plots, 30, 20), 0x000000u);
    QCOMPARE(rgb(plots, 100, 180), 0x000000u);        // zero line
    QCOMPARE(rgb(plots, 66, 150), 0xC0C0C0u);         // grid
    QCOMPARE(rgb(plots, 390, 150), 0xC0C0C0u);        // the 10 s line outside the frame
    // The button face is a system colour, so the expected value is looked up instead of being
    // written as a number.
    QCOMPARE(rgb(plots, 5, 5), ColorToRGB(clBtnFace));
  }
};

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
