// Each tick repaints only what moved in the spring view and the few pixels of the plots that
// changed, and what reaches the window's backing store is the pictures' pixels, step after step.
#include <QPaintEvent>
#include <QPixmap>
#include <QScreen>

#include "window_driver.h"

class PaintRecorder : public QObject {
 public:
  QRegion painted;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
};

std::vector<std::uint32_t> pixels_of(const TBitmap& picture) {
  return {picture.Pixels(), picture.Pixels() + static_cast<std::size_t>(picture.Width()) * picture.Height()};
}

// How many pixels differ from `before`, and the first of them that no paint covered ("x,y").
struct Repaint {
  int changed = 0;
  QString missed;
};
Repaint repaint_of(const TBitmap& picture, const std::vector<std::uint32_t>& before, const QRegion& painted) {
  Repaint r;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      if (picture.Pixel(x, y) != before[static_cast<std::size_t>(y) * picture.Width() + x]) {
        ++r.changed;
        if (r.missed.isEmpty() && !painted.contains(QPoint(x, y))) r.missed = QString("%1,%2").arg(x).arg(y);
      }
  return r;
}

// The part of an image no sibling covers (the legend's texts sit on the plots).
QRegion uncovered(const QWidget* image) {
  QRegion region(image->rect());
  const QObjectList& siblings = image->parentWidget()->children();
  for (qsizetype i = siblings.indexOf(image) + 1; i < siblings.size(); ++i)
    if (const auto* w = qobject_cast<const QWidget*>(siblings[i]); w && w->isVisible())
      region -= w->geometry().translated(-image->pos());
  return region;
}

// The first pixel where what the window shows differs from the picture, or an empty string.
QString first_difference(TForm1& f, TImage* image) {
  const QRegion seen = uncovered(image);
  const QPoint at = image->mapTo(&f, QPoint(0, 0));
  const TBitmap& picture = image->picture();
  const QImage shown =
      f.screen()->grabWindow(f.winId(), at.x(), at.y(), picture.Width(), picture.Height()).toImage().convertToFormat(
          QImage::Format_RGB32);
  if (shown.size() != QSize(picture.Width(), picture.Height())) return QStringLiteral("nothing shown");
  for (int y = 0; y < picture.Height(); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(shown.constScanLine(y));
    for (int x = 0; x < picture.Width(); ++x)
      if ((row[x] ^ picture.Pixel(x, y)) & 0xFFFFFFu && seen.contains(QPoint(x, y)))
        return QString("(%1, %2) shows %3, picture holds %4")
            .arg(x)
            .arg(y)
            .arg(row[x] & 0xFFFFFFu, 6, 16, QChar(u'0'))
            .arg(picture.Pixel(x, y) & 0xFFFFFFu, 6, 16, QChar(u'0'));
  }
  return {};
}

class RepaintTest : public QObject {
  Q_OBJECT

 private slots:
  void aTickRepaintsOnlyWhatChanged() {
    TForm1 f;
    Driver d{f};
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    d.key(f.amp1, Qt::Key_End);
    f.Start1->trigger();
    f.Pauza1->trigger();  // ticks come from the test alone, so the clock adds no other segments
    for (int i = 0; i < 30; ++i) f.Timer1Timer(&f);
    // Those ticks' paints done, the recorders below see the next tick's alone.
    QTRY_VERIFY(first_difference(f, f.wykres1).isEmpty() && first_difference(f, f.wykres2).isEmpty());
    PaintRecorder spring, plots;
    f.wykres1->installEventFilter(&spring);
    f.wykres2->installEventFilter(&plots);
    const int x_before = Unit1::plot.x_pop;
    const TBitmap& picture = f.wykres2->picture();
    const std::vector<std::uint32_t> before = pixels_of(picture);
    const TBitmap& frame = f.wykres1->picture();
    const std::vector<std::uint32_t> frame_before = pixels_of(frame);
    f.Timer1Timer(&f);
    QTRY_VERIFY(!plots.painted.isEmpty());
    QTRY_VERIFY(!spring.painted.isEmpty());
    // The new spring frame covers the whole picture; only the part that moved is repainted.
    const Repaint moved = repaint_of(frame, frame_before, spring.painted);
    QVERIFY2(moved.missed.isEmpty(), qPrintable(moved.missed));
    QVERIFY(moved.changed > 10);
    QVERIFY(spring.painted.boundingRect().width() * spring.painted.boundingRect().height() < 160 * 300 / 2);
    const QRect r = plots.painted.boundingRect();
    QVERIFY2(r.left() >= x_before - 1 && r.right() <= Unit1::plot.x_akt + 1,
             qPrintable(QString("%1..%2").arg(r.left()).arg(r.right())));
    QVERIFY(r.width() <= 4);
    QVERIFY(plots.painted.rectCount() <= 5);
    // every pixel that changed is repainted
    const Repaint changed = repaint_of(picture, before, plots.painted);
    QVERIFY2(changed.missed.isEmpty(), qPrintable(changed.missed));
    QVERIFY(changed.changed > 10);
  }

  // Changed areas overlap the ones still waiting for their paint in every way a run makes them:
  // slow and fast swings, small and full amplitudes.
  void windowShowsThePicturesThroughWholeRuns_data() {
    QTest::addColumn<int>("masa");
    QTest::addColumn<int>("kspr");
    QTest::addColumn<int>("amp");
    QTest::newRow("lightest, softest, full swing") << 10 << 10 << 100;
    QTest::newRow("heaviest, stiffest, full swing") << 25 << 30 << 100;
    QTest::newRow("middle, a third") << 17 << 21 << 33;
    QTest::newRow("light, stiff, smallest swing") << 10 << 30 << 1;
  }
  void windowShowsThePicturesThroughWholeRuns() {
    QFETCH(int, masa);
    QFETCH(int, kspr);
    QFETCH(int, amp);
    TForm1 f;
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.masa1->SetPosition(masa);
    f.kspr1->SetPosition(kspr);
    f.amp1->SetPosition(amp);
    f.Start1->trigger();
    f.Pauza1->trigger();  // every step comes from the test, each followed by its paint
    for (int step = 0; f.amp1->Position() != 0; ++step) {
      QVERIFY2(step < 200, "the run did not end");
      f.Timer1Timer(&f);
      // Once the paints that were asked for reach the backing store.
      for (const auto& [image, name] : {std::pair{f.wykres1, "wykres1"}, std::pair{f.wykres2, "wykres2"}})
        QTRY_VERIFY2(first_difference(f, image).isEmpty(),
                     qPrintable(QString("%1 after step %2: %3").arg(name).arg(step).arg(first_difference(f, image))));
    }
  }
};

QTEST_MAIN(RepaintTest)
#include "repaint_test.moc"
