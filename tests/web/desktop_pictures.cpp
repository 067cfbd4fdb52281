// The desktop's pictures for the browser tests: the real main window driven through a script of
// user actions, its two images written as PNG, and a digest of both after every step and tick.
//   desktop_pictures OUTDIR STEP...
//   STEP: masa=N | kspr=N | amp=N (slider positions) | start | pauza | kontynuacja | ticks=N
// Writes OUTDIR/wykres1.png and OUTDIR/wykres2.png (the last state) and OUTDIR/frames.txt, one
// line per state: its label, then the SHA-256 of wykres1's and of wykres2's pixels as R, G, B, A
// bytes row after row (what a browser's screenshot decodes to).
#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QTextStream>
#include <cstdio>
#include <string>

#include "main_window/Unit1.h"
#include "platform/image_control.h"
#include "platform/menu.h"
#include "platform/scroll_bar.h"
#include "platform/timer.h"
#include "platform/qt/desktop_startup.h"

namespace {

QImage image_of(TImage* control) {
  const TBitmap& picture = control->picture();
  QImage image(picture.Width(), picture.Height(), QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, picture.Pixel(x, y));
  return image;
}

QByteArray digest(TImage* control) {
  const QImage rgba = image_of(control).convertToFormat(QImage::Format_RGBA8888);
  QCryptographicHash hash(QCryptographicHash::Sha256);
  for (int y = 0; y < rgba.height(); ++y)
    hash.addData(QByteArrayView(rgba.constScanLine(y), rgba.width() * 4));
  return hash.result().toHex();
}

int fail(const std::string& message) {
  std::fprintf(stderr, "desktop_pictures: %s\n", message.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return fail("usage: desktop_pictures OUTDIR STEP...");
  int qt_argc = 1;
  QApplication app(qt_argc, argv);
  start_as_the_program(app);
  TForm1 form;

  const QString dir = QString::fromLocal8Bit(argv[1]);
  QFile frames(dir + "/frames.txt");
  if (!frames.open(QIODevice::WriteOnly | QIODevice::Truncate)) return fail("cannot write " + frames.fileName().toStdString());
  QTextStream out(&frames);
  const auto record = [&](const std::string& label) {
    out << QString::fromStdString(label) << ' ' << digest(form.wykres1) << ' ' << digest(form.wykres2) << '\n';
  };
  record("start-up");

  for (int i = 2; i < argc; ++i) {
    const std::string step = argv[i];
    const auto eq = step.find('=');
    const std::string name = step.substr(0, eq);
    const int n = eq == std::string::npos ? 0 : std::stoi(step.substr(eq + 1));
    if (name == "masa") form.masa1->SetPosition(n);
    else if (name == "kspr") form.kspr1->SetPosition(n);
    else if (name == "amp") form.amp1->SetPosition(n);
    // At amplitude 0 Start would open a modal box and change nothing else.
    else if (name == "start" && form.amp1->Position() != 0) form.Start1->trigger();
    else if (name == "pauza") form.Pauza1->trigger();
    else if (name == "kontynuacja") form.Kontynuacja1->trigger();
    else if (name == "ticks") {
      for (int t = 1; t <= n; ++t) {
        // A tick comes only while the timer runs, as the running timer delivers it.
        if (!form.Timer1->running()) return fail(step + ": the timer stopped after " + std::to_string(t - 1) + " ticks");
        form.Timer1->OnTimer();
        record("tick " + std::to_string(t));
      }
      continue;
    } else return fail("unknown or impossible step: " + step);
    record(step);
  }

  if (!image_of(form.wykres1).save(dir + "/wykres1.png") || !image_of(form.wykres2).save(dir + "/wykres2.png"))
    return fail("cannot write the PNG files in " + dir.toStdString());
  return 0;
}
