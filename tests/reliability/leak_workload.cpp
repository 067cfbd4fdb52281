// A long session of ordinary use, run under a leak checker: whole runs, the information windows
// opened and closed again and again, and many slider changes. Everything here allocates (frames,
// captions, windows built and destroyed), so a leak in any of it grows with the counts.
#include <QAbstractAnimation>
#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <utility>

#include "info_windows/Unit2.h"
#include "info_windows/Unit3.h"
#include "main_window/Unit1.h"
#include "platform/menu.h"
#include "platform/scroll_bar.h"
#include "platform/timer.h"

namespace {

constexpr int kRuns = 20;
constexpr int kOpenings = 50;
constexpr int kSliderChanges = 10'000;

// Opens a window by its menu command and closes it with Return, as a user would, once it shows.
// Tells which window showed.
enum class Shown { Nothing, Description, About, Other };
Shown open_and_close(QAction* command) {
  Shown seen = Shown::Nothing;
  QTimer::singleShot(0, [&seen] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) return;
    seen = w == form3 ? Shown::Description : w == form2 ? Shown::About : Shown::Other;
    QTest::keyClick(w, Qt::Key_Return);
  });
  command->trigger();
  return seen;
}

}  // namespace

class LeakWorkload : public QObject {
  Q_OBJECT

 private slots:
  void aLongSessionOfOrdinaryUse() {
    TForm1 f;
    // Objects that are no longer used but still owned by a parent escape a leak checker: count
    // them, all but the style's own passing animations.
    const auto objects = [&f] {
      const QList<QObject*> owned = f.findChildren<QObject*>();
      const auto lasting = std::count_if(owned.begin(), owned.end(),
                                         [](QObject* o) { return !qobject_cast<QAbstractAnimation*>(o); });
      return std::pair(QApplication::allWidgets().size(), lasting);
    };
    // The window's status notice for screen readers is made at its first message and stays.
    f.Kontynuacja1->trigger();
    f.Pauza1->trigger();
    const auto objects_before = objects();
    int openings = 0;
    const auto open_both = [&] {
      QVERIFY(open_and_close(f.Opisprogramu1) == Shown::Description);
      QVERIFY(open_and_close(f.Oprogramie1) == Shown::About);
      ++openings;
    };

    // Each run to its end, paused and continued half-way, with both windows opened while it goes on.
    for (int run = 0; run < kRuns; ++run) {
      f.amp1->SetPosition(10 + run * 4);
      f.Start1->trigger();
      QVERIFY(f.Timer1->running());
      for (int tick = 0; f.Timer1->running(); ++tick) {
        f.Timer1->OnTimer();
        if (tick == 90) {
          f.Pauza1->trigger();
          f.Kontynuacja1->trigger();
          open_both();
        }
      }
      QVERIFY(f.Start1->isEnabled());
      QCOMPARE(f.amp1->Position(), 0);
    }
    while (openings < kOpenings) open_both();

    // Arrow keys on the three sliders in turn, each sweeping to and fro between its ends.
    int changes = 0;
    TScrollBar* const sliders[] = {f.masa1, f.kspr1, f.amp1};
    for (TScrollBar* s : sliders) connect(s, &QScrollBar::valueChanged, [&changes] { ++changes; });
    Qt::Key direction[] = {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right};
    for (int i = 0; i < kSliderChanges; ++i) {
      TScrollBar* s = sliders[i % 3];
      Qt::Key& k = direction[i % 3];
      if (s->Position() == s->maximum()) k = Qt::Key_Left;
      if (s->Position() == s->minimum()) k = Qt::Key_Right;
      QTest::keyClick(s, k);
    }
    QCOMPARE(changes, kSliderChanges);
    QCOMPARE(objects(), objects_before);
  }
};

QTEST_MAIN(LeakWorkload)
#include "leak_workload.moc"
