// The real window driven by long random sequences of user events and ticks, compared after every
// event with the reference model, with the invariants checked each time. A failing sequence names
// its seed; SEQUENCE_SEED=<seed> replays that one alone.
#include <QAction>
#include <QLabel>
#include <random>

#include "run_model.h"
#include "window_driver.h"

namespace {

// An ordinary run covers seeds 1 to 200, and if no check fails that makes 200 * 500 = 100000
// events.
constexpr int kSequences = 200;
constexpr int kEvents = 500;

// Predicts where a key leaves a slider. Page keys move by one, as the arrows do, and the result is
// clamped: Right at 25 with max 25 gives min(25, 26) = 25. Keys not named here fall through to
// max, so a key added to the test's list needs its own case.
int step(int position, int key, int min, int max) {
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_PageUp: return std::max(min, position - 1);
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageDown: return std::min(max, position + 1);
    case Qt::Key_Home: return min;
    default: return max;  // End
  }
}

// Everything the model can say about the window, and the invariants that hold between events.
QString mismatch(const TForm1& f, const RunModel& m) {
  // The last argument is not always the model's value: the range checks pass the allowed interval
  // or a second coordinate there.
  const auto differ = [](const char* what, auto real, auto model) {
    return QString("%1: window %2, model %3").arg(what).arg(real).arg(model);
  };
  if (f.masa1->Position() != m.masa) return differ("masa1", f.masa1->Position(), m.masa);
  if (f.kspr1->Position() != m.kspr) return differ("kspr1", f.kspr1->Position(), m.kspr);
  if (f.amp1->Position() != m.amp) return differ("amp1", f.amp1->Position(), m.amp);
  if (f.Start1->isEnabled() != m.start_enabled) return differ("Start1", f.Start1->isEnabled(), m.start_enabled);
  for (const QWidget* s : {static_cast<QWidget*>(f.masa1), static_cast<QWidget*>(f.kspr1), static_cast<QWidget*>(f.amp1)})
    if (s->isEnabled() != f.Start1->isEnabled()) return "a slider and Start disagree";
  if (!f.Pauza1->isEnabled() || !f.Kontynuacja1->isEnabled()) return "Pauza or Kontynuacja disabled";
  if (f.Timer1->running() != m.timer_on) return differ("timer", f.Timer1->running(), m.timer_on);
  // Compared without tolerance, so the model has to add up time in the same floating-point steps
  // as the window.
  if (Unit1::czas != m.czas) return differ("czas", Unit1::czas, m.czas);
  // The end is open because the tick that completes the run, the 180th at 1/18 each, already puts
  // the time back to 0.
  if (Unit1::czas < 0 || Unit1::czas >= 10) return differ("czas range", Unit1::czas, "[0, 10)");
  if (Unit1::masa != m.masa / 1000.0 || Unit1::kspr != m.kspr / 100.0 || Unit1::amp != m.amp / 100.0)
    return "parameters differ from the sliders";
  // The separator is taken from the program, so the labels are checked under whichever one is in
  // force.
  const QString sep = QString::fromStdString(Unit1::DecimalSeparator);
  if (f.Label5->text() != m.masa_label(sep)) return differ("Label5", f.Label5->text(), m.masa_label(sep));
  if (f.Label7->text() != m.kspr_label(sep)) return differ("Label7", f.Label7->text(), m.kspr_label(sep));
  if (f.Label8->text() != m.amp_label()) return differ("Label8", f.Label8->text(), m.amp_label());
  const PlotState& p = Unit1::plot;
  const auto inside = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
  if (!inside(p.x_pop, 31, 388) || !inside(p.x_akt, 30, 388)) return differ("plot x", p.x_pop, p.x_akt);
  if (!inside(p.wych_pop, 100, 260) || !inside(p.pred_pop, 125, 235)) return "lower plot point outside its frame";
  if (!inside(p.ep_pop, 21, 88) || !inside(p.ek_pop, 21, 88) || !inside(p.ec, 21, 88))
    return "upper plot point outside its frame";
  return {};
}

}  // namespace

class RandomSequencesTest : public QObject {
  Q_OBJECT

 private slots:
  void sequencesAgreeWithTheModel() {
    const bool replay = qEnvironmentVariableIsSet("SEQUENCE_SEED");
    const unsigned first = replay ? qEnvironmentVariableIntValue("SEQUENCE_SEED") : 1;
    const unsigned count = replay ? 1 : kSequences;
    long events = 0;
    for (unsigned seed = first; seed < first + count; ++seed) {
      TForm1 f;
      Driver d{f};
      RunModel m;
      // The time is shared by all windows, so it is reset for a seed to run alike alone and after
      // others.
      Unit1::czas = 0;
      // Every tick, also one the real timer delivers inside a modal loop, reaches the model too.
      const auto real_tick = f.Timer1->OnTimer;
      f.Timer1->OnTimer = [&] {
        m.tick();
        real_tick();
      };
      // The standard fixes this generator's output but not how uniform_int_distribution maps it,
      // so a seed may give other events with another standard library.
      std::mt19937 rng(seed);
      const int keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp,
                          Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
      QString trail;
      for (int i = 0; i < kEvents; ++i, ++events) {
        // Out of 100: 36 slider keys, 8 Start, 6 Pauza, 6 Kontynuacja, 1 information window, 43
        // bursts of ticks.
        const int kind = std::uniform_int_distribution<int>(0, 99)(rng);
        if (kind < 36) {
          const int key = keys[rng() % 8];
          const int which = static_cast<int>(rng() % 3);
          TScrollBar* bar = which == 0 ? f.masa1 : which == 1 ? f.kspr1 : f.amp1;
          trail = QString("key %1 on slider %2").arg(key).arg(which);
          if (m.start_enabled) {
            // The setters are called even when the position stays, as with Right at 25, where the
            // window runs no handler. They must then change nothing, or the time would differ.
            if (which == 0) m.set_masa(step(m.masa, key, 10, 25));
            if (which == 1) m.set_kspr(step(m.kspr, key, 10, 30));
            if (which == 2) m.set_amp(step(m.amp, key, 0, 100));
            d.key(bar, Qt::Key(key));
          }
        } else if (kind < 44) {
          trail = "Start";
          // Must exist before the trigger, which returns only once a box is closed. The model
          // starts first too, since ticks may arrive while the box is open.
          BoxAnswer answer;
          const bool box = m.start();
          f.Start1->trigger();
          QVERIFY2(answer.seen->shown == box, qPrintable(QString("seed %1 event %2: error box").arg(seed).arg(i)));
        } else if (kind < 50) {
          trail = "Pauza";
          m.pauza();
          f.Pauza1->trigger();
        } else if (kind < 56) {
          trail = "Kontynuacja";
          m.kontynuacja();
          f.Kontynuacja1->trigger();
        } else if (kind < 57) {
          // An information window, open for a while: a run goes on behind it and may end there.
          const bool description = rng() % 2;
          trail = description ? "Opis programu" : "O programie";
          ModalCloser closer(std::uniform_int_distribution<int>(0, 40)(rng));
          (description ? f.Opisprogramu1 : f.Oprogramie1)->trigger();
          QVERIFY2(*closer.title == trail, qPrintable(*closer.title));
        } else {
          trail = "ticks";
          // Calls the wrapped handler, so the model ticks as well. If the run ends after 3 of 12
          // ticks, the rest are dropped.
          for (int n = std::uniform_int_distribution<int>(1, 12)(rng); n > 0 && f.Timer1->running(); --n)
            f.Timer1->OnTimer();
        }
        // A failed check returns from the slot, so later seeds are not run.
        const QString why = mismatch(f, m);
        QVERIFY2(why.isEmpty(),
                 qPrintable(QString("seed %1, event %2 (%3): %4").arg(seed).arg(i).arg(trail, why)));
      }
      // Stops the timer while the model and the saved handler, which its callback refers to, still
      // exist; both are destroyed before the window.
      f.Pauza1->trigger();
    }
    qInfo("%ld events in %u sequences", events, count);
  }
};

QTEST_MAIN(RandomSequencesTest)
#include "random_sequences_test.moc"
