// Each tick repaints all of the spring view but only the few pixels of the plots that changed.
#include <QPaintEvent>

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
    QTest::qWait(50);
    PaintRecorder spring, plots;
    f.wykres1->installEventFilter(&spring);
    f.wykres2->installEventFilter(&plots);
    const int x_before = Unit1::plot.x_pop;
    const TBitmap& picture = f.wykres2->picture();
    const std::vector<std::uint32_t> before(picture.Pixels(), picture.Pixels() + 400 * 300);
    f.Timer1Timer(&f);
    QTRY_VERIFY(!plots.painted.isEmpty());
    QCOMPARE(spring.painted.boundingRect(), QRect(0, 0, 160, 300));
    const QRect r = plots.painted.boundingRect();
    QVERIFY2(r.left() >= x_before - 1 && r.right() <= Unit1::plot.x_akt + 1,
             qPrintable(QString("%1..%2").arg(r.left()).arg(r.right())));
    QVERIFY(r.width() <= 4);
    QVERIFY(plots.painted.rectCount() <= 5);
    // every pixel that changed is repainted
    int changed = 0;
    for (int y = 0; y < 300; ++y)
      for (int x = 0; x < 400; ++x)
        if (picture.Pixel(x, y) != before[static_cast<std::size_t>(y) * 400 + x]) {
          ++changed;
          QVERIFY2(plots.painted.contains(QPoint(x, y)), qPrintable(QString("%1,%2").arg(x).arg(y)));
        }
    QVERIFY(changed > 10);
  }
};

QTEST_MAIN(RepaintTest)
#include "repaint_test.moc"
