// The main window as a screen reader walks it: every control has a Polish name, the sliders say
// their values with units, the two images say what they show.
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QLabel>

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
    // Labels are collected from the window rather than listed, so one added later is checked
    // without changing this test.
    for (QLabel* l : f.centralWidget()->findChildren<QLabel*>()) controls << l;
    for (QWidget* w : controls) {
      const Node* n = find(nodes, w);
      QVERIFY2(n, qPrintable(w->metaObject()->className()));
      // Trimmed first, so that a name of nothing but spaces counts as missing.
      QVERIFY2(!n->name.trimmed().isEmpty(), qPrintable(w->metaObject()->className()));
    }
    QStringList menu;
    for (const Node& n : nodes)
      if (n.role == QAccessible::MenuItem) menu << n.name;
    // Menu names are expected without the & that marks the access key in the action's text:
    // "&Start" is read as "Start".
    for (const char* item : {"Start", "Pauza", "Kontynuacja", "Koniec", "Pomoc"})
      QVERIFY2(menu.contains(item), qPrintable(menu.join(", ")));
  }

  void slidersSayTheirValuesWithUnits() {
    TForm1 f;
    Driver d{f};
    // End takes the mass to its maximum of 25, read as 0.025 kg. Right moves the spring constant
    // from 10 to 11, read as 0.11 N/m, and Page Down raises the amplitude from 0 to 1.
    d.key(f.masa1, Qt::Key_End);
    d.key(f.kspr1, Qt::Key_Right);
    d.key(f.amp1, Qt::Key_PageDown);
    struct Row {
      TScrollBar* bar;
      const char* name;
      QString value;
      int position;
    };
    for (const Row& r : {Row{f.masa1, "Masa", "0.025 kg", 25},
                         Row{f.kspr1, "Współczynnik sprężystości", "0.11 N/m", 11},
                         Row{f.amp1, "Amplituda", "1 %", 1}}) {
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(r.bar);
      QCOMPARE(iface->role(), QAccessible::Slider);
      QCOMPARE(iface->text(QAccessible::Name), QString::fromUtf8(r.name));
      QCOMPARE(iface->text(QAccessible::Value), r.value);
      // The text carries units, but the numeric interface keeps to the bar's own positions: 25
      // here, not 0.025.
      QAccessibleValueInterface* value = iface->valueInterface();
      QVERIFY(value);
      QCOMPARE(value->currentValue().toInt(), r.position);
      QCOMPARE(value->minimumValue().toInt(), r.bar->minimum());
      QCOMPARE(value->maximumValue().toInt(), r.bar->maximum());
    }
    // a screen reader may set the value too, and the handler runs as for any change
    QAccessible::queryAccessibleInterface(f.masa1)->valueInterface()->setCurrentValue(12);
    // Position 12 is 0.012 kg. The label is text that the change handler writes, so it shows that
    // the handler ran and not just that the bar moved.
    QCOMPARE(f.Label5->text(), QString("0.012 [kg]"));
  }

  void imagesAreDescribedGraphics() {
    TForm1 f;
    for (TImage* image : {f.wykres1, f.wykres2}) {
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(image);
      QCOMPARE(iface->role(), QAccessible::Graphic);
      QVERIFY(!iface->text(QAccessible::Name).isEmpty());
      // Only a minimum length is asked for, which demands a real description but leaves its
      // wording free.
      QVERIFY(iface->text(QAccessible::Description).size() > 30);
    }
  }
};

// Supplies main() with a QApplication. The moc output is included after it because the Q_OBJECT
// class is defined in this .cpp file and not in a header.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
