/*
 * Gives Qt's accessibility layer an interface for scroll bars and image controls. Once the factory
 * is installed, Qt offers it objects that need one; it answers for these two types and returns
 * null for others, leaving them to Qt's other factories.
 */
#include "platform/qt/accessibility.h"

#include <QAccessibleWidget>

#include "platform/image_control.h"
#include "platform/qt/qt_text.h"
#include "platform/scroll_bar.h"

namespace {

class SliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit SliderAccessible(TScrollBar* bar) : QAccessibleWidget(bar, QAccessible::Slider) {}

  // The cast holds because the constructor accepts nothing but a TScrollBar.
  TScrollBar* bar() const { return static_cast<TScrollBar*>(widget()); }

  QString text(QAccessible::Text t) const override {
    // Without an AccessibleValue handler the bare position is read out.
    if (t == QAccessible::Value)
      return bar()->AccessibleValue ? to_qstring(bar()->AccessibleValue()) : QString::number(bar()->Position());
    return QAccessibleWidget::text(t);
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    // The cast matters: the result is a void pointer, and the value interface is the second base,
    // at a different address from the first.
    if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  QVariant currentValue() const override { return bar()->Position(); }
  void setCurrentValue(const QVariant& value) override { bar()->SetPosition(value.toInt()); }
  QVariant maximumValue() const override { return bar()->maximum(); }
  QVariant minimumValue() const override { return bar()->minimum(); }
  QVariant minimumStepSize() const override { return bar()->singleStep(); }
};

QAccessibleInterface* factory(const QString& class_name, QObject* object) {
  Q_UNUSED(class_name);
  if (auto* bar = dynamic_cast<TScrollBar*>(object)) return new SliderAccessible(bar);
  if (auto* image = dynamic_cast<TImage*>(object)) return new QAccessibleWidget(image, QAccessible::Graphic);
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
