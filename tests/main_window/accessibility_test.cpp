// The main window as a screen reader walks it: every control has a Polish name, the sliders say
// their values with units, the two images say what they show, the run's changes are told and the
// focus is never left on a disabled slider, and the menu works with a screen reader's key
// handling.
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QLabel>
#include <QMenu>
#include <QProxyStyle>

#include "window_driver.h"

namespace {

// A copy of what a screen reader would be told about one element. The object pointer is borrowed
// and serves to match the node to its widget.
struct Node {
  QAccessible::Role role;
  QString name, description, value;
  QObject* object;
};

// Adds each element before its children, depth first. The null check ends the branch when an
// interface is not available, so callers need not test for it.
void walk(QAccessibleInterface* iface, QList<Node>& out) {
  if (!iface) return;
  out.push_back({iface->role(), iface->text(QAccessible::Name), iface->text(QAccessible::Description),
                 iface->text(QAccessible::Value), iface->object()});
  for (int i = 0; i < iface->childCount(); ++i) walk(iface->child(i), out);
}

QList<Node> tree(TForm1& f) {
  QList<Node> nodes;
  walk(QAccessible::queryAccessibleInterface(&f), nodes);
  return nodes;
}

// Alt alone goes to the menu bar on the desktop; the headless platform's theme says not.
struct AltGoesToTheMenuBar : QProxyStyle {
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    return hint == SH_MenuBar_AltKeyNavigation ? 1 : QProxyStyle::styleHint(hint, option, widget, data);
  }
};

// The result points into the list, so the list must outlive it and stay unchanged. Null means that
// the widget is not in the accessible tree at all.
const Node* find(const QList<Node>& nodes, const QObject* object) {
  for (const Node& n : nodes)
    if (n.object == object) return &n;
  return nullptr;
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void everyControlHasAName() {
    TForm1 f;
    const QList<Node> nodes = tree(f);
    QList<QWidget*> controls = {f.masa1, f.kspr1, f.amp1, f.wykres1, f.wykres2};
    for (QLabel* l : f.centralWidget()->findChildren<QLabel*>()) controls << l;
    for (QWidget* w : controls) {
      const Node* n = find(nodes, w);
      QVERIFY2(n, qPrintable(w->metaObject()->className()));
      QVERIFY2(!n->name.trimmed().isEmpty(), qPrintable(w->metaObject()->className()));
    }
    QStringList menu;
    for (const Node& n : nodes)
      if (n.role == QAccessible::MenuItem) menu << n.name;
    for (const char* item : {"Start", "Pauza", "Kontynuacja", "Koniec", "Pomoc"})
      QVERIFY2(menu.contains(item), qPrintable(menu.join(", ")));
    QCOMPARE(QAccessible::queryAccessibleInterface(f.MainMenu1)->text(QAccessible::Name), QString("Menu"));
    QCOMPARE(QAccessible::queryAccessibleInterface(f.Pomoc1)->text(QAccessible::Name), QString("Pomoc"));
  }

  void slidersSayTheirValuesWithUnits() {
    TForm1 f;
    Driver d{f};
    d.key(f.masa1, Qt::Key_End);
    d.key(f.kspr1, Qt::Key_Right);
    d.key(f.amp1, Qt::Key_PageDown);
    struct Row {
      TScrollBar* bar;
      const char* name;
      QString value;
      double number, minimum, maximum, step;  // in the unit of the value
    };
    for (const Row& r : {Row{f.masa1, "Masa", "0.025 kg", 0.025, 0.010, 0.025, 0.001},
                         Row{f.kspr1, "Współczynnik sprężystości", "0.11 N/m", 0.11, 0.10, 0.30, 0.01},
                         Row{f.amp1, "Amplituda", "1 %", 1, 0, 100, 1}}) {
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(r.bar);
      // a spin button, which Orca speaks by its text: of a slider it would say the bare position
      QCOMPARE(iface->role(), QAccessible::SpinBox);
      QCOMPARE(iface->text(QAccessible::Name), QString::fromUtf8(r.name));
      QCOMPARE(iface->text(QAccessible::Value), r.value);
      QAccessibleTextInterface* text = iface->textInterface();
      QVERIFY(text);
      QCOMPARE(text->text(0, text->characterCount()), r.value);
      QAccessibleValueInterface* value = iface->valueInterface();
      QVERIFY(value);
      QCOMPARE(value->currentValue().toDouble(), r.number);
      QCOMPARE(value->minimumValue().toDouble(), r.minimum);
      QCOMPARE(value->maximumValue().toDouble(), r.maximum);
      QCOMPARE(value->minimumStepSize().toDouble(), r.step);
    }
    // a screen reader may set the value too, and the handler runs as for any change
    QAccessible::queryAccessibleInterface(f.masa1)->valueInterface()->setCurrentValue(0.012);
    QCOMPARE(f.Label5->text(), QString("0.012 [kg]"));
  }

  void imagesAreDescribedGraphics() {
    TForm1 f;
    for (TImage* image : {f.wykres1, f.wykres2}) {
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(image);
      QCOMPARE(iface->role(), QAccessible::Graphic);
      QVERIFY(!iface->text(QAccessible::Name).isEmpty());
      QVERIFY(iface->text(QAccessible::Description).size() > 30);
      QVERIFY(!iface->state().invisible);
    }
  }

  // Each change of a run is told, and what changes nothing is not: a screen reader finds the
  // latest in the window's notification.
  void theRunTellsAScreenReaderWhatChanged() {
    TForm1 f;
    Driver d{f};
    const auto told = [&f] {
      for (QObject* child : f.children())
        if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(child);
            i && i->role() == QAccessible::Notification)
          return i->text(QAccessible::Name);
      return QString();
    };
    const auto to_the_end = [&] {
      while (f.Timer1->Enabled()) d.tick();
    };
    struct Step {
      const char* what;
      std::function<void()> act;
      const char* told;
    };
    const Step steps[] = {
        {"Start at amplitude 0", [&] { BoxAnswer answer; f.Start1->trigger(); QVERIFY(answer.seen->shown); }, ""},
        {"Pauza in Idle", [&] { f.Pauza1->trigger(); }, ""},
        {"Start", [&] { d.key(f.amp1, Qt::Key_End); f.Start1->trigger(); }, "Przebieg rozpoczęty"},
        {"Kontynuacja while running", [&] { f.Kontynuacja1->trigger(); }, "Przebieg rozpoczęty"},
        {"Pauza", [&] { f.Pauza1->trigger(); }, "Przebieg wstrzymany"},
        {"Kontynuacja", [&] { f.Kontynuacja1->trigger(); }, "Przebieg wznowiony"},
        {"the end of the run", to_the_end, "Przebieg zakończony, amplituda 0 %"},
        {"Kontynuacja in Idle", [&] { f.Kontynuacja1->trigger(); }, "Przebieg wznowiony"},
        {"the end of the free run", to_the_end, "Przebieg zakończony, amplituda 0 %"},
    };
    for (const Step& step : steps) {
      step.act();
      QVERIFY2(told() == QString::fromUtf8(step.told), qPrintable(QString("%1: %2").arg(step.what, told())));
    }
  }

  // Start disables the focused slider: the spring picture, which a screen reader announces, takes
  // the focus until the sliders are free again, and the slider that had it then takes it back,
  // also when Start was chosen on the menu bar, which had the keyboard then.
  void theSpringPictureHoldsTheFocusWhileARunHoldsTheSliders() {
    struct Case {
      TScrollBar* TForm1::*slider;
      bool from_the_bar;
    };
    for (const Case c : {Case{&TForm1::masa1, false}, Case{&TForm1::amp1, false}, Case{&TForm1::kspr1, false},
                         Case{&TForm1::masa1, true}, Case{&TForm1::kspr1, true}}) {
      TForm1 f;
      Driver d{f};
      QVERIFY(QTest::qWaitForWindowActive(&f));
      d.key(f.amp1, Qt::Key_End);
      (f.*c.slider)->setFocus();
      if (c.from_the_bar) f.MainMenu1->setFocus();
      f.Start1->trigger();
      QCOMPARE(QApplication::focusWidget(), f.wykres1);
      const QAccessible::State held = QAccessible::queryAccessibleInterface(f.wykres1)->state();
      QVERIFY(held.focused && held.focusable);
      f.Pauza1->trigger();
      f.Kontynuacja1->trigger();
      QCOMPARE(QApplication::focusWidget(), f.wykres1);
      while (f.Timer1->Enabled()) d.tick();
      QCOMPARE(QApplication::focusWidget(), f.*c.slider);
      QVERIFY(!QAccessible::queryAccessibleInterface(f.wykres1)->state().focusable);
    }
  }


  // Qt's accessibility bridge holds every key until the screen reader has seen it, then posts it
  // again, scan code and all, to the window it was pressed in. Alt+M opened the help menu as a
  // shortcut, so of it only Alt's press and release come back, and the press may come before the
  // menu opened, to the slider (Qt then sends a second shortcut override), or after, to the main
  // window, which hands it to the menu. Either way the menu stays open, as without a screen reader.
  void theHelpMenuStaysOpenWhenAScreenReaderPassesTheKeysOn() {
    QApplication::setStyle(new AltGoesToTheMenuBar);
    for (const bool press_to_the_window : {false, true}) {
      TForm1 f;
      QVERIFY(QTest::qWaitForWindowActive(&f));
      QTest::keyClick(f.masa1, Qt::Key_M, Qt::AltModifier);
      QTRY_VERIFY(f.Pomoc1->isVisible());
      QCOMPARE(QApplication::focusWidget(), f.MainMenu1);
      QObject* press_to = press_to_the_window ? static_cast<QObject*>(f.windowHandle()) : f.masa1;
      QCoreApplication::postEvent(press_to, new QKeyEvent(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier, 64, 0xffe9, 0));
      QCoreApplication::postEvent(f.Pomoc1->windowHandle(),
                                  new QKeyEvent(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier, 64, 0xffe9, 8));
      QCoreApplication::processEvents();
      // the bar keeps the keyboard; had it left it, the window system would close the drop-down
      QVERIFY2(f.Pomoc1->isVisible(), press_to_the_window ? "press to the window" : "press to the slider");
      QCOMPARE(QApplication::focusWidget(), f.MainMenu1);
    }
  }
  // A key of before comes back from the bridge between Alt's press and release (the window had
  // the key's override from the keyboard, scan code and all): Alt alone still goes to the bar.
  void altAloneGoesToTheMenuBarWhenAScreenReaderPassesAKeyOfBeforeOn() {
    QApplication::setStyle(new AltGoesToTheMenuBar);
    TForm1 f;
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.masa1->setFocus();
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier, 64, 0xffe9, 0);  // as X has it
    override.ignore();
    QCoreApplication::sendEvent(f.masa1, &override);
    QTest::keyPress(f.masa1, Qt::Key_Alt);
    QCoreApplication::postEvent(f.windowHandle(), new QKeyEvent(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier,
                                                                114, 0xff53, 0));
    QCoreApplication::processEvents();
    QTest::keyRelease(f.masa1, Qt::Key_Alt);
    QCOMPARE(QApplication::focusWidget(), f.MainMenu1);
  }


};

// Supplies main() with a QApplication. The moc output is included after it because the Q_OBJECT
// class is defined in this .cpp file and not in a header.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
