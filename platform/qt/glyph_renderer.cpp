/*
 * Turns a text into a mask with one entry per pixel, row by row, 1 for ink and 0 for paper. The
 * font is built first and its metrics size both the mask and a scratch image; the text is drawn
 * there in black on white and each pixel is then cut to ink or paper.
 */
#include "platform/qt/glyph_renderer.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

namespace {

QFont qt_font(const TFont& font) {
  QFont f(QString::fromStdString(font.Name));
  f.setStyleStrategy(QFont::NoAntialias);
  // A negative height is the character height itself: -13 gives 13 pixels. Zero keeps the font's
  // default size.
  if (font.Height < 0) {
    f.setPixelSize(-font.Height);
  } else if (font.Height > 0) {
    // A positive height is the whole cell: scale the character height to fit it.
    f.setPixelSize(font.Height);
    const int cell = QFontMetrics(f).height();
    // A height of 16 whose cell measures 20 gives 16 * 16 / 20 = 12.8, so 13 pixels. The floor of
    // 1 is there because Qt refuses a pixel size of zero.
    if (cell > 0) f.setPixelSize(qMax(1, qRound(font.Height * static_cast<double>(font.Height) / cell)));
  }
  return f;
}

}  // namespace

TextMask render_text_mask(const TFont& font, std::string_view utf8) {
  const QFont f = qt_font(font);
  const QFontMetrics fm(f);
  const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  TextMask mask;
  mask.width = fm.horizontalAdvance(text);
  mask.height = fm.height();
  mask.ink.assign(static_cast<std::size_t>(mask.width) * mask.height, 0);
  // An empty text has no width, and a painter cannot draw on an image without pixels.
  if (mask.width <= 0 || mask.height <= 0) return mask;
  QImage image(mask.width, mask.height, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(0, fm.ascent(), text);
  }
  for (int y = 0; y < mask.height; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < mask.width; ++x)
      mask.ink[static_cast<std::size_t>(y) * mask.width + x] = qRed(line[x]) < 128 ? 1 : 0;
  }
  return mask;
}

