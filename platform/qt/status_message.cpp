#include "platform/status_message.h"

#include <QAccessible>
#include <QAccessibleObject>

#include "platform/qt/qt_text.h"

namespace {

// Qt 6.4 offers no announcement over AT-SPI: its bridge drops QAccessible::Alert events, sends a
// name or description change with the object in place of the new text, which Orca 43 cannot
// speak, and knows no announcement event (Qt 6.8 brings one). Orca speaks a notification as it
// appears, its name after its role: each window keeps one, never shown, named by the message.
class Notice : public QObject {
 public:
  explicit Notice(QObject* window) : QObject(window) { setObjectName(kName); }
  static constexpr const char* kName = "status notice";
  QString text;
};

class NoticeAccessible : public QAccessibleObject {
 public:
  explicit NoticeAccessible(Notice* notice) : QAccessibleObject(notice) {}

  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(object()->parent()); }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? static_cast<Notice*>(object())->text : QString();
  }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }
};

QAccessibleInterface* factory(const QString&, QObject* object) {
  if (auto* notice = dynamic_cast<Notice*>(object)) return new NoticeAccessible(notice);
  return nullptr;
}

}  // namespace

void announce_status(native::Widget* window, std::string_view text) {
  static const bool installed = [] {
    QAccessible::installFactory(factory);
    return true;
  }();
  Q_UNUSED(installed);
  auto* notice = dynamic_cast<Notice*>(window->findChild<QObject*>(Notice::kName, Qt::FindDirectChildrenOnly));
  if (!notice) notice = new Notice(window);
  notice->text = to_qstring(text);
  QAccessibleEvent shown(notice, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}
