// When a bitmap cannot be had, that picture is skipped: the last one stays on screen, nothing
// crashes, and the next frame tries again.
#include <vector>

#include "window_driver.h"

namespace {
std::vector<std::uint32_t> pixels(const TBitmap& b) {
  return {b.Pixels(), b.Pixels() + static_cast<std::size_t>(b.Width()) * b.Height()};
}
}  // namespace

class ResourceFaultsTest : public QObject {
  Q_OBJECT

 private slots:
  void aFrameWithoutABitmapIsSkipped() {
    TForm1 f;
    Driver d{f};
    d.key(f.amp1, Qt::Key_End);
    f.Start1->trigger();
    for (int i = 0; i < 5; ++i) d.tick();
    const auto spring = pixels(f.wykres1->picture());
    const int x_before = Unit1::plot.x_pop;
    TBitmap::fail_next_allocations(1);
    d.tick();
    QCOMPARE(pixels(f.wykres1->picture()), spring);  // the last frame stays
    QCOMPARE(Unit1::czas, 6.0 / 18);                 // the run goes on
    QVERIFY(Unit1::plot.x_pop > x_before);           // and so do the traces
    d.tick();
    QVERIFY(pixels(f.wykres1->picture()) != spring);  // the next tick draws again
  }

  void startWithoutABackgroundKeepsThePlots() {
    TForm1 f;
    Driver d{f};
    d.key(f.amp1, Qt::Key_End);
    d.mark();
    TBitmap::fail_next_allocations(1);
    f.Start1->trigger();
    QVERIFY(!d.plots_cleared());
    QVERIFY(d.spring_redrawn());
    QVERIFY(f.Timer1->running());
  }
};

QTEST_MAIN(ResourceFaultsTest)
#include "resource_faults_test.moc"
