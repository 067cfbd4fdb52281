#pragma once
// Drives a TForm1 as a user would: keys on the sliders, menu commands, ticks of the run timer,
// and answers to modal boxes. Marks on the two pictures tell whether a redraw happened.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "main_window/Unit1.h"
#include "platform/image_control.h"
#include "platform/label.h"
#include "platform/menu.h"
#include "platform/scroll_bar.h"
#include "platform/timer.h"

inline constexpr std::uint32_t kMark = 0xFF123456u;

struct Driver {
  TForm1& f;

  void key(TScrollBar* bar, Qt::Key k) const { QTest::keyClick(bar, k); }

  // One tick of the run timer, delivered as the running timer would deliver it.
  void tick() const {
    QVERIFY(f.Timer1->running());
    f.Timer1->OnTimer();
  }

  // Marks a pixel that every spring frame and every empty background paints over.
  void mark() const {
    f.wykres1->picture().Pixels()[1 * 160 + 1] = kMark;
    f.wykres2->picture().Pixels()[5 * 400 + 5] = kMark;
  }
  bool spring_redrawn() const { return f.wykres1->picture().Pixel(1, 1) != kMark; }
  bool plots_cleared() const { return f.wykres2->picture().Pixel(5, 5) != kMark; }
};

// What a modal message box showed.
struct BoxSeen {
  bool shown = false;
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
  bool ok_is_default = false, ok_is_escape = false;
  QPoint centre;
  double czas_while_open = -1;
};

// Waits for the next modal box, records it, lets it stay open for `open_ms`, then answers it
// with `key`, as a user at the keyboard would. Stops waiting when it goes out of scope.
class BoxAnswer {
 public:
  explicit BoxAnswer(Qt::Key key = Qt::Key_Return, int open_ms = 0) {
    QObject::connect(&poll_, &QTimer::timeout, [this, key, open_ms] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      poll_.stop();
      BoxSeen& s = *seen;
      s.shown = true;
      s.title = box->windowTitle();
      s.text = box->text();
      s.icon = box->icon();
      for (QAbstractButton* b : box->buttons()) s.buttons << b->text();
      s.ok_is_default = box->defaultButton() && box->defaultButton()->text() == "OK";
      s.ok_is_escape = box->escapeButton() && box->escapeButton()->text() == "OK";
      s.centre = box->frameGeometry().center();
      QTimer::singleShot(open_ms, box, [seen = seen, box, key] {
        seen->czas_while_open = Unit1::czas;
        QTest::keyClick(box, key);
      });
    });
    poll_.start(5);
  }
  std::shared_ptr<BoxSeen> seen = std::make_shared<BoxSeen>();

 private:
  QTimer poll_;
};

// Closes the next modal window of any kind with Return after it has stayed open for `open_ms`,
// and tells what its title was.
class ModalCloser {
 public:
  explicit ModalCloser(int open_ms) {
    QObject::connect(&poll_, &QTimer::timeout, [this, open_ms] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || !modal->isVisible()) return;
      poll_.stop();
      *title = modal->windowTitle();
      QTimer::singleShot(open_ms, modal, [modal] { QTest::keyClick(modal, Qt::Key_Return); });
    });
    poll_.start(2);
  }
  std::shared_ptr<QString> title = std::make_shared<QString>();

 private:
  QTimer poll_;
};
