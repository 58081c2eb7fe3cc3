#include "qt/painter_canvas.h"

#include <QImage>
#include <QtMath>
#include <algorithm>
#include <deque>

#include "qt/colours.h"
#include "qt/text.h"
#include "qt/text_box_cache.h"

namespace hl::qt {

QPainterCanvas::QPainterCanvas(QPainter& painter, const QFont& baseFont) : painter_(painter), font_(baseFont) {}

const QFontMetrics& QPainterCanvas::useFont() {
  if (fontSize != fontSizeInUse_ || !metrics_) {
    font_.setPointSizeF(std::max(1, fontSize));
    metrics_.emplace(font_, painter_.device());
    fontSizeInUse_ = fontSize;
    fontOnPainter_ = false;
  }
  if (!fontOnPainter_) {
    painter_.setFont(font_);
    fontOnPainter_ = true;
  }
  return *metrics_;
}

const QPainterCanvas::LaidText& QPainterCanvas::laidOut(const QString& text) {
  // Per thread and per font: the grid switches between its cell and heading
  // sizes cell by cell. Bounded so that odd texts cannot grow it without end.
  struct FontLayouts {
    QFont font;
    QHash<QString, LaidText> texts;
  };
  thread_local std::deque<FontLayouts> fonts;
  constexpr std::size_t kMaxFonts = 8;
  constexpr qsizetype kMaxTexts = 4096;
  auto face = std::find_if(fonts.begin(), fonts.end(), [this](const FontLayouts& f) { return f.font == font_; });
  if (face == fonts.end()) {
    if (fonts.size() >= kMaxFonts) fonts.clear();
    face = fonts.insert(fonts.end(), FontLayouts{font_, {}});
  }
  QHash<QString, LaidText>& cache = face->texts;
  if (cache.size() > kMaxTexts) cache.clear();
  auto it = cache.find(text);
  if (it == cache.end()) {
    QStaticText laid(text);
    laid.setTextFormat(Qt::PlainText);
    laid.prepare(painter_.transform(), font_);
    it = cache.insert(text, LaidText{laid, useFont().horizontalAdvance(text)});
  }
  return *it;
}

QPen QPainterCanvas::currentPen() const {
  QPen pen(toQColor(penColor));
  pen.setWidth(std::max(1, penWidth));
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

void QPainterCanvas::fillRect(const TRect& r) {
  if (r.width() <= 0 || r.height() <= 0) return;
  painter_.fillRect(QRect(r.left, r.top, r.width(), r.height()), toQColor(brushColor));
}

void QPainterCanvas::rectangle(const TRect& r) {
  if (r.width() <= 0 || r.height() <= 0) return;
  usePen();
  if (brushStyle == TBrushStyle::bsClear) painter_.setBrush(Qt::NoBrush);
  else painter_.setBrush(toQColor(brushColor));
  // A one-pixel pen draws right of and below the outline, so the shape covers
  // exactly the pixels of r (right and bottom exclusive).
  painter_.drawRect(QRect(r.left, r.top, r.width() - 1, r.height() - 1));
}

void QPainterCanvas::usePen() {
  // Text drawing changes the painter's pen, so the outline pen is set again after it.
  if (penOnPainter_ && penColor == penColorInUse_ && penWidth == penWidthInUse_) return;
  painter_.setPen(currentPen());
  penColorInUse_ = penColor;
  penWidthInUse_ = penWidth;
  penOnPainter_ = true;
}

bool QPainterCanvas::copyTextBox(int x, int y, const std::string& text, const QStaticText& laid, int boxWidth,
                                 int boxHeight) {
  // Pictures hold device pixels: only where the painter just moves the origin by whole pixels.
  const QTransform& transform = painter_.transform();
  if (transform.type() > QTransform::TxTranslate || transform.dx() != qRound(transform.dx()) ||
      transform.dy() != qRound(transform.dy()))
    return false;
  thread_local TextBoxCache cache;
  const QImage* picture = cache.find({text, laid, font_, toQColor(fontColor), toQColor(brushColor),
                                      QSize(boxWidth, boxHeight), painter_.device()->devicePixelRatio()});
  if (!picture) return false;
  painter_.drawImage(QPoint(x, y), *picture);
  return true;
}

void QPainterCanvas::textOut(int x, int y, const std::string& text) {
  const QFontMetrics& metrics = useFont();
  const QStaticText& laid = laidOut(toQString(text)).laid;
  const int stretch = std::clamp(fontStretch, 1, 100);
  if (brushStyle != TBrushStyle::bsClear) {
    const int width = qCeil(laid.size().width() * stretch / 100.0);
    if (stretch == 100 && copyTextBox(x, y, text, laid, width, metrics.height())) return;
    painter_.fillRect(QRect(x, y, width, metrics.height()), toQColor(brushColor));
  }
  painter_.setPen(toQColor(fontColor));
  penOnPainter_ = false;
  if (stretch == 100) {
    painter_.drawStaticText(x, y, laid);
    return;
  }
  // Condensed: the same glyphs, drawn narrower.
  painter_.save();
  painter_.translate(x, y);
  painter_.scale(stretch / 100.0, 1.0);
  painter_.drawStaticText(0, 0, laid);
  painter_.restore();
  fontOnPainter_ = false;
}

void QPainterCanvas::line(int x1, int y1, int x2, int y2) {
  usePen();
  painter_.drawLine(x1, y1, x2, y2);
}

void QPainterCanvas::drawPixels(const TRect& r, const PixelsView& pixels, int opacityPercent) {
  if (!pixels.rgba || pixels.width <= 0 || pixels.height <= 0) return;
  // Wraps the pixels without copying them; they outlive the call.
  const QImage picture(pixels.rgba, pixels.width, pixels.height, pixels.width * 4, QImage::Format_RGBA8888);
  const qreal opacity = painter_.opacity();
  painter_.setOpacity(std::clamp(opacityPercent, 0, 100) / 100.0);
  painter_.drawImage(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), picture);
  painter_.setOpacity(opacity);
}

int QPainterCanvas::textWidth(const std::string& text) {
  useFont();
  return laidOut(toQString(text)).advance;
}

int QPainterCanvas::textHeight(const std::string&) { return useFont().height(); }

}  // namespace hl::qt
