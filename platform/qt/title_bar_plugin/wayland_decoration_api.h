#pragma once
// Qt's interface for the title bars it draws itself on Wayland, as Qt 6.4 declares it.
//
// Debian ships no private headers of QtWaylandClient, so the two classes a title-bar plugin
// derives from are declared here, member for member and in the same order, so that the layout
// and the virtual table match the library's. The Q_OBJECT members are spelled out so that moc
// never generates a second meta-object for classes the library already defines.
#include <QtCore/QMargins>
#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtCore/QStringList>
#include <QtCore/QtGlobal>
#include <QtGui/QEventPoint>

static_assert(QT_VERSION >= QT_VERSION_CHECK(6, 4, 0) && QT_VERSION < QT_VERSION_CHECK(6, 5, 0),
              "these declarations follow Qt 6.4's private Wayland client API: check them against this Qt");

class QImage;
class QPaintDevice;
class QWindow;

namespace QtWaylandClient {

class QWaylandInputDevice;
class QWaylandWindow;

#define QWaylandDecorationFactoryInterface_iid "org.qt-project.Qt.WaylandClient.QWaylandDecorationFactoryInterface.5.4"

class QWaylandAbstractDecoration : public QObject {
 public:
  static const QMetaObject staticMetaObject;
  const QMetaObject* metaObject() const override;
  void* qt_metacast(const char* name) override;
  int qt_metacall(QMetaObject::Call call, int id, void** arguments) override;

  enum MarginsType { Full, ShadowsExcluded, ShadowsOnly };

  QWaylandAbstractDecoration();
  ~QWaylandAbstractDecoration() override;

  void setWaylandWindow(QWaylandWindow* window);
  QWaylandWindow* waylandWindow() const;

  void update();
  bool isDirty() const;

  virtual QMargins margins(MarginsType type = Full) const = 0;

  QWindow* window() const;
  const QImage& contentImage();

  virtual bool handleMouse(QWaylandInputDevice* device, const QPointF& local, const QPointF& global,
                           Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) = 0;
  virtual bool handleTouch(QWaylandInputDevice* device, const QPointF& local, const QPointF& global,
                           QEventPoint::State state, Qt::KeyboardModifiers modifiers) = 0;

 protected:
  virtual void paint(QPaintDevice* device) = 0;

  void setMouseButtons(Qt::MouseButtons buttons);

  void startResize(QWaylandInputDevice* device, Qt::Edges edges, Qt::MouseButtons buttons);
  void startMove(QWaylandInputDevice* device, Qt::MouseButtons buttons);
  void showWindowMenu(QWaylandInputDevice* device);

  bool isLeftClicked(Qt::MouseButtons buttons);
  bool isRightClicked(Qt::MouseButtons buttons);
  bool isLeftReleased(Qt::MouseButtons buttons);
};

class QWaylandDecorationPlugin : public QObject {
 public:
  static const QMetaObject staticMetaObject;
  const QMetaObject* metaObject() const override;
  void* qt_metacast(const char* name) override;
  int qt_metacall(QMetaObject::Call call, int id, void** arguments) override;

  explicit QWaylandDecorationPlugin(QObject* parent = nullptr);
  ~QWaylandDecorationPlugin() override;

  virtual QWaylandAbstractDecoration* create(const QString& key, const QStringList& parameters) = 0;
};

}  // namespace QtWaylandClient
