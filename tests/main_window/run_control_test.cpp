// Run control through the real widgets and menu commands: every transition between Idle,
// Running, Paused and Free-running, a whole run, the error boxes, the slider steps.
#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QScreen>
#include <QThread>

#include "drawing/spring_view.h"
#include "window_driver.h"

namespace {

// The last two are no states of a run: what state_of finds when the window breaks its own rules,
// so that the case that shows it fails alone.
enum class State { Idle, Running, Paused, FreeRunning, ControlsDisagree, PauzaOrKontynuacjaDisabled };
enum class Setup { IdleZero, IdleAmp, Running, Paused, FreeZero, FreeAmp };
enum class Event { MassRight, KsprRight, AmpRight, Start, Pauza, Kontynuacja, Tick };
enum class Czas { Zero, Kept, Advanced };

// How QCOMPARE names a state when it fails.
char* toString(State s) {
  static constexpr const char* kNames[] = {"Idle", "Running", "Paused", "FreeRunning",
                                           "Start and the sliders disagree", "Pauza or Kontynuacja disabled"};
  return qstrdup(kNames[static_cast<int>(s)]);
}

State state_of(const TForm1& f) {
  const bool free = f.Start1->isEnabled();
  // Start and the three sliders always move together; Pause and Continue are always available.
  if (f.amp1->isEnabled() != free || f.kspr1->isEnabled() != free || f.masa1->isEnabled() != free)
    return State::ControlsDisagree;
  if (!f.Pauza1->isEnabled() || !f.Kontynuacja1->isEnabled()) return State::PauzaOrKontynuacjaDisabled;
  const bool ticking = f.Timer1->running();
  if (free) return ticking ? State::FreeRunning : State::Idle;
  return ticking ? State::Running : State::Paused;
}

void set_up(Driver& d, Setup s) {
  TForm1& f = d.f;
  if (s == Setup::IdleAmp || s == Setup::Running || s == Setup::Paused || s == Setup::FreeAmp)
    d.key(f.amp1, Qt::Key_End);
  if (s == Setup::Running || s == Setup::Paused) f.Start1->trigger();
  if (s == Setup::FreeZero || s == Setup::FreeAmp) f.Kontynuacja1->trigger();
  if (s == Setup::Running || s == Setup::Paused || s == Setup::FreeZero || s == Setup::FreeAmp)
    for (int i = 0; i < 3; ++i) d.tick();
  if (s == Setup::Paused) f.Pauza1->trigger();
}

}  // namespace

Q_DECLARE_METATYPE(State)
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(Event)
Q_DECLARE_METATYPE(Czas)

class RunControlTest : public QObject {
  Q_OBJECT

 private slots:
  void transitions_data() {
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<Event>("event");
    QTest::addColumn<State>("to");
    QTest::addColumn<Czas>("czas");
    QTest::addColumn<bool>("spring_redrawn");
    QTest::addColumn<bool>("plots_cleared");
    using S = Setup;
    using E = Event;
    using T = State;
    using C = Czas;
    const auto row = [](const char* name, S s, E e, T t, C c, bool drew, bool cleared) {
      QTest::newRow(name) << s << e << t << c << drew << cleared;
    };
    row("idle mass", S::IdleZero, E::MassRight, T::Idle, C::Zero, true, false);
    row("idle spring constant", S::IdleZero, E::KsprRight, T::Idle, C::Zero, true, false);
    row("idle amplitude", S::IdleZero, E::AmpRight, T::Idle, C::Zero, true, false);
    row("idle start at zero", S::IdleZero, E::Start, T::Idle, C::Zero, false, false);
    row("idle start", S::IdleAmp, E::Start, T::Running, C::Zero, true, true);
    row("idle pause", S::IdleZero, E::Pauza, T::Idle, C::Zero, false, false);
    row("idle continue", S::IdleZero, E::Kontynuacja, T::FreeRunning, C::Zero, false, false);
    row("running tick", S::Running, E::Tick, T::Running, C::Advanced, true, false);
    row("running pause", S::Running, E::Pauza, T::Paused, C::Kept, false, false);
    row("running continue", S::Running, E::Kontynuacja, T::Running, C::Kept, false, false);
    row("running start is disabled", S::Running, E::Start, T::Running, C::Kept, false, false);
    row("paused continue", S::Paused, E::Kontynuacja, T::Running, C::Kept, false, false);
    row("paused pause", S::Paused, E::Pauza, T::Paused, C::Kept, false, false);
    row("free tick", S::FreeZero, E::Tick, T::FreeRunning, C::Advanced, true, false);
    row("free mass", S::FreeZero, E::MassRight, T::FreeRunning, C::Zero, true, false);
    row("free amplitude", S::FreeZero, E::AmpRight, T::FreeRunning, C::Zero, true, false);
    row("free spring constant", S::FreeZero, E::KsprRight, T::FreeRunning, C::Kept, true, false);
    row("free start", S::FreeAmp, E::Start, T::Running, C::Kept, true, true);
    row("free pause", S::FreeZero, E::Pauza, T::Idle, C::Kept, false, false);
  }

  void transitions() {
    QFETCH(Setup, setup);
    QFETCH(Event, event);
    QFETCH(State, to);
    QFETCH(Czas, czas);
    QFETCH(bool, spring_redrawn);
    QFETCH(bool, plots_cleared);
    TForm1 f;
    Driver d{f};
    set_up(d, setup);
    const double before = Unit1::czas;
    d.mark();
    std::unique_ptr<BoxAnswer> box;
    switch (event) {
      case Event::MassRight: d.key(f.masa1, Qt::Key_Right); break;
      case Event::KsprRight: d.key(f.kspr1, Qt::Key_Right); break;
      case Event::AmpRight: d.key(f.amp1, Qt::Key_Right); break;
      case Event::Start:
        box = std::make_unique<BoxAnswer>();
        f.Start1->trigger();
        break;
      case Event::Pauza: f.Pauza1->trigger(); break;
      case Event::Kontynuacja: f.Kontynuacja1->trigger(); break;
      case Event::Tick: d.tick(); break;
    }
    QCOMPARE(state_of(f), to);
    switch (czas) {
      case Czas::Zero: QCOMPARE(Unit1::czas, 0.0); break;
      case Czas::Kept: QCOMPARE(Unit1::czas, before); break;
      case Czas::Advanced: QCOMPARE(Unit1::czas, before + 1.0 / 18); break;
    }
    QCOMPARE(d.spring_redrawn(), spring_redrawn);
    QCOMPARE(d.plots_cleared(), plots_cleared);
    // parameters follow the sliders between handlers
    QCOMPARE(Unit1::masa, f.masa1->Position() / 1000.0);
    QCOMPARE(Unit1::kspr, f.kspr1->Position() / 100.0);
    QCOMPARE(Unit1::amp, f.amp1->Position() / 100.0);
    if (event == Event::Start) QCOMPARE(box->seen->shown, f.amp1->Position() == 0);
  }

  // Ticks come from the timer's own schedule once it runs, and stop when paused.
  void realTimerTicks() {
    TForm1 f;
    f.Kontynuacja1->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(Unit1::czas >= 3.0 / 18 - 1e-12, 2000);
    f.Pauza1->trigger();
    const double held = Unit1::czas;
    // A timer of the same interval started at the pause shows when the paused one would have
    // ticked three times.
    TTimer witness(&f, 30);
    int witnessed = 0;
    witness.OnTimer = [&] { ++witnessed; };
    witness.SetEnabled(true);
    QTRY_VERIFY(witnessed >= 3);
    QCOMPARE(Unit1::czas, held);
  }

  // The real timer held up for ten intervals: the one tick that was pending comes, the missed
  // ones are not made up, and the next ones keep the pace from there (the rule itself is tested
  // in tick_schedule_test.cpp). A slower machine only brings them later, which passes too.
  void lateTicksAreNotMadeUp() {
    TForm1 f;
    QElapsedTimer since;
    std::vector<qint64> ticks;  // when each tick's handler ran, from the end of the hold-up
    const std::function<void()> handler = f.Timer1->OnTimer;
    f.Timer1->OnTimer = [&] {
      ticks.push_back(since.elapsed());
      handler();
    };
    f.Kontynuacja1->trigger();
    QThread::msleep(300);
    since.start();
    QTRY_VERIFY_WITH_TIMEOUT(ticks.size() >= 4, 10000);
    f.Pauza1->trigger();
    for (std::size_t k = 0; k < ticks.size(); ++k)
      QVERIFY2(ticks[k] >= qint64(30 * k), qPrintable(QString("tick %1 after %2 ms").arg(k).arg(ticks[k])));
  }

  void fullRunAtOnePercent() {
    TForm1 f;
    Driver d{f};
    d.key(f.amp1, Qt::Key_Right);
    QCOMPARE(f.Label8->text(), QString("1 %"));
    f.Start1->trigger();
    int ticks = 0;
    while (f.Timer1->running() && ticks < 1000) {
      QVERIFY(qAbs(Unit1::czas - ticks / 18.0) < 3e-14);
      if (ticks == 179) QCOMPARE(Unit1::czas, 9.944444444444418);
      d.tick();
      ++ticks;
    }
    QCOMPARE(ticks, 180);
    QCOMPARE(state_of(f), State::Idle);
    QVERIFY(!f.Timer1->Enabled());
    QCOMPARE(f.amp1->Position(), 0);
    QCOMPARE(f.Label8->text(), QString("0 %"));
    QCOMPARE(Unit1::czas, 0.0);
    QCOMPARE(Unit1::amp, 0.0);
    // the spring at rest, exactly as a fresh frame draws it
    TBitmap rest(160, 300);
    draw_spring_view(rest.Canvas(), {10, 0.010, 0.10, 0.0, 0.0});
    QVERIFY(std::equal(rest.Pixels(), rest.Pixels() + 160 * 300, f.wykres1->picture().Pixels()));
    // the finished traces stay: the total energy along y 87-88, the velocity over the zero line
    const TBitmap& plots = f.wykres2->picture();
    QCOMPARE(plots.Pixel(200, 88) & 0xFFFFFFu, ColorToRGB(clFuchsia));
    QCOMPARE(plots.Pixel(387, 87) & 0xFFFFFFu, ColorToRGB(clFuchsia));
    QCOMPARE(plots.Pixel(388, 88) & 0xFFFFFFu, 0xFFFFFFu);
    QCOMPARE(plots.Pixel(200, 180) & 0xFFFFFFu, ColorToRGB(clBlue));
    QCOMPARE(Unit1::plot.x_pop, 31);  // restarted by the amplitude's return to 0
  }

  // Continue straight after start-up: flat traces, and at the end nothing more is redrawn since
  // the amplitude is at 0 already.
  void freeRunEndsWithAmplitudeAtZero() {
    TForm1 f;
    Driver d{f};
    f.Kontynuacja1->trigger();
    for (int i = 0; i < 179; ++i) d.tick();
    d.mark();
    d.tick();
    QCOMPARE(state_of(f), State::Idle);
    QCOMPARE(Unit1::czas, 0.0);
    QCOMPARE(f.Label8->text(), QString("0 %"));
    QVERIFY(d.spring_redrawn());  // by the last tick's own frame
    d.mark();
    QCoreApplication::processEvents();
    QVERIFY(!d.spring_redrawn());
    QCOMPARE(f.wykres2->picture().Pixel(200, 88) & 0xFFFFFFu, ColorToRGB(clFuchsia));
  }

  // Start from Free-running goes on from the current time: fewer than 180 ticks remain.
  void startFromFreeRunningKeepsTheTime() {
    TForm1 f;
    Driver d{f};
    d.key(f.amp1, Qt::Key_End);
    f.Kontynuacja1->trigger();
    for (int i = 0; i < 50; ++i) d.tick();
    f.Start1->trigger();
    int ticks = 0;
    while (f.Timer1->running()) {
      d.tick();
      ++ticks;
    }
    QCOMPARE(ticks, 130);
  }

  void errorBoxAtZeroAmplitude() {
    TForm1 f;
    Driver d{f};
    d.mark();
    for (const Qt::Key answer : {Qt::Key_Return, Qt::Key_Escape}) {
      BoxAnswer answer_box(answer);
      const auto& box = answer_box.seen;
      f.Start1->trigger();
      QVERIFY(box->shown);
      QCOMPARE(box->title, QString("Error"));
      QCOMPARE(box->text, QString::fromUtf8("Wybierz amplitudę drgań różną od zera !"));
      QCOMPARE(box->icon, QMessageBox::Critical);
      QCOMPARE(box->buttons, QStringList{"OK"});
      QVERIFY(box->ok_is_default);
      QVERIFY(box->ok_is_escape);
      const QPoint screen_centre = QGuiApplication::primaryScreen()->availableGeometry().center();
      QVERIFY2((box->centre - screen_centre).manhattanLength() <= 2,
               qPrintable(QString("%1,%2").arg(box->centre.x()).arg(box->centre.y())));
      QCOMPARE(state_of(f), State::Idle);
      QVERIFY(!d.spring_redrawn());
      QVERIFY(!d.plots_cleared());
    }
  }

  // In Free-running the run goes on behind the box, and can end while it is open.
  void ticksGoOnWhileTheErrorBoxIsOpen() {
    TForm1 f;
    Driver d{f};
    f.Kontynuacja1->trigger();
    d.tick();
    BoxAnswer first(Qt::Key_Return, 300);
    const auto& box = first.seen;
    f.Start1->trigger();
    QVERIFY(box->shown);
    QVERIFY(box->czas_while_open > 2.0 / 18);

    while (Unit1::czas < 9.8) d.tick();
    BoxAnswer second(Qt::Key_Return, 600);
    const auto& late = second.seen;
    f.Start1->trigger();
    QVERIFY(late->shown);
    QCOMPARE(state_of(f), State::Idle);  // the run ended behind the box
  }

  void timerThatCannotStart() {
    TForm1 f;
    Driver d{f};
    d.key(f.amp1, Qt::Key_End);
    TTimer::fail_next_starts(1);
    BoxAnswer answer;
    f.Start1->trigger();
    QVERIFY(answer.seen->shown);
    QCOMPARE(answer.seen->text, QString("Not enough timers available"));
    QVERIFY(!f.Start1->isEnabled());
    QVERIFY(!f.amp1->isEnabled());
    QVERIFY(!f.Timer1->running());
    f.Kontynuacja1->trigger();  // already enabled: nothing is retried
    QVERIFY(!f.Timer1->running());
    f.Pauza1->trigger();
    f.Kontynuacja1->trigger();
    QVERIFY(f.Timer1->running());
    QCOMPARE(state_of(f), State::Running);
  }

  void sliderSteps_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::newRow("right") << 15 << int(Qt::Key_Right) << 16;
    QTest::newRow("left") << 15 << int(Qt::Key_Left) << 14;
    QTest::newRow("down") << 15 << int(Qt::Key_Down) << 16;
    QTest::newRow("up") << 15 << int(Qt::Key_Up) << 14;
    QTest::newRow("page down") << 15 << int(Qt::Key_PageDown) << 16;
    QTest::newRow("page up") << 15 << int(Qt::Key_PageUp) << 14;
    QTest::newRow("home") << 15 << int(Qt::Key_Home) << 10;
    QTest::newRow("end") << 15 << int(Qt::Key_End) << 25;
    QTest::newRow("right at the top") << 25 << int(Qt::Key_Right) << 25;
    QTest::newRow("left at the bottom") << 10 << int(Qt::Key_Left) << 10;
    QTest::newRow("home at the bottom") << 10 << int(Qt::Key_Home) << 10;
  }

  // Each actual change runs the handler once; a step that goes nowhere runs nothing.
  void sliderSteps() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    TForm1 f;
    Driver d{f};
    f.masa1->SetPosition(from);
    d.mark();
    const QString label = f.Label5->text();
    d.key(f.masa1, Qt::Key(key));
    QCOMPARE(f.masa1->Position(), to);
    QCOMPARE(d.spring_redrawn(), from != to);
    QCOMPARE(f.Label5->text() != label || from == to, true);
    QCOMPARE(Unit1::masa, to / 1000.0);
  }

  void labelTexts() {
    TForm1 f;
    Driver d{f};
    QCOMPARE(f.Label5->text(), QString("0.010 [kg]"));
    QCOMPARE(f.Label7->text(), QString("0.10 [N/m]"));
    QCOMPARE(f.Label8->text(), QString("0 %"));
    const QString sep = ".";  // the suite runs under LC_ALL=C.UTF-8
    d.key(f.masa1, Qt::Key_Right);
    QCOMPARE(f.Label5->text(), "0" + sep + "011 [kg]");
    d.key(f.masa1, Qt::Key_End);
    QCOMPARE(f.Label5->text(), "0" + sep + "025 [kg]");
    d.key(f.kspr1, Qt::Key_End);
    QCOMPARE(f.Label7->text(), "0" + sep + "30 [N/m]");
    d.key(f.amp1, Qt::Key_End);
    QCOMPARE(f.Label8->text(), QString("100 %"));
    QCOMPARE(f.Label5->width(), f.Label5->fontMetrics().horizontalAdvance(f.Label5->text()));
    QCOMPARE(f.Label8->pos(), QPoint(455, 24));
  }

  // Run once more by CTest under Polish and English settings, which the program reads as it starts.
  void separatorAtStartUp() {
    TForm1 f;
    QCOMPARE(f.Label5->text(), QString("0.010 [kg]"));
    f.masa1->SetPosition(15);
    const QString expected = qEnvironmentVariable("EXPECTED_SEPARATOR", ".");
    QCOMPARE(f.Label5->text(), "0" + expected + "015 [kg]");
  }

  // The separator follows the user's settings at start-up and again when a change is announced.
  void separatorFromTheRegionalSettings() {
    const QByteArray saved = qgetenv("LC_ALL");
    for (const auto& [locale, sep] : {std::pair{"pl_PL.UTF-8", ","}, std::pair{"en_US.UTF-8", "."},
                                      std::pair{"C", "."}, std::pair{"de_DE@euro", ","}}) {
      TForm1 f;
      qputenv("LC_ALL", locale);
      QEvent change(QEvent::LocaleChange);
      QCoreApplication::sendEvent(qApp, &change);
      QCOMPARE(f.Label5->text(), QString("0.010 [kg]"));  // captions keep their point
      f.masa1->SetPosition(15);
      QCOMPARE(f.Label5->text(), QString("0") + sep + "015 [kg]");
    }
    qputenv("LC_ALL", saved);
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
  }
};

QTEST_MAIN(RunControlTest)
#include "run_control_test.moc"
