#include "platform/qt/accessibility.h"

#include <QAccessibleWidget>
#include <cmath>

#include "platform/image_control.h"
#include "platform/qt/qt_text.h"
#include "platform/scroll_bar.h"

namespace {

// Orca 43 speaks a slider's value from its "valuetext" object attribute, or else as the bare
// number, and Qt 6.4 sends no object attributes at all. A spin button it speaks by its text, on
// focus and at every change of the value. So each slider is a spin button whose text is its value
// as its label shows it ("0,011 kg"). The number and its range are in the same unit: Orca keeps
// quiet about a new value equal to the last one it spoke, of whichever control.
class SliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface, public QAccessibleTextInterface {
 public:
  explicit SliderAccessible(TScrollBar* bar) : QAccessibleWidget(bar, QAccessible::SpinBox) {}

  // The cast holds because the constructor accepts nothing but a TScrollBar.
  TScrollBar* bar() const { return static_cast<TScrollBar*>(widget()); }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return spoken();
    return QAccessibleWidget::text(t);
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  QVariant currentValue() const override { return scaled(bar()->Position()); }
  void setCurrentValue(const QVariant& value) override {
    bar()->SetPosition(static_cast<int>(std::lround(value.toDouble() / bar()->AccessibleScale)));
  }
  QVariant maximumValue() const override { return scaled(bar()->maximum()); }
  QVariant minimumValue() const override { return scaled(bar()->minimum()); }
  QVariant minimumStepSize() const override { return scaled(bar()->singleStep()); }

  // The text is read only, with no caret and nothing selected.
  QString text(int start, int end) const override { return spoken().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(spoken().size()); }
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

 private:
  double scaled(int position) const { return position * bar()->AccessibleScale; }
  QString spoken() const {
    return bar()->AccessibleValue ? to_qstring(bar()->AccessibleValue()) : QString::number(bar()->Position());
  }
};

// A picture is a graphic with its name and description; one without a name is decoration, which
// a screen reader passes over as it passes over what is not shown. A picture is never in the tab
// order, but may be lent the focus (TForm::LendFocus), and is then focusable.
class ImageAccessible : public QAccessibleWidget {
 public:
  explicit ImageAccessible(TImage* image) : QAccessibleWidget(image, QAccessible::Graphic) {}

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (widget()->accessibleName().isEmpty()) s.invisible = true;
    if (widget()->hasFocus()) s.focusable = true;
    return s;
  }
};

QAccessibleInterface* factory(const QString& class_name, QObject* object) {
  Q_UNUSED(class_name);
  if (auto* bar = dynamic_cast<TScrollBar*>(object)) return new SliderAccessible(bar);
  if (auto* image = dynamic_cast<TImage*>(object)) return new ImageAccessible(image);
  return nullptr;
}

}  // namespace

void install_accessible_controls() {
  // The static's initialiser runs on the first call only, so every control may call this.
  static const bool installed = [] {
    QAccessible::installFactory(factory);
    return true;
  }();
  Q_UNUSED(installed);
}
