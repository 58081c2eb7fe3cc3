/*
 * Caches pictures of a text on a solid box, grouped by font and device pixel ratio. find gets the
 * Face for the font and ratio, then looks up the Key made of the text, both colours and the box
 * size. On a miss, inkStaysInBox first checks that no glyph leaves the box, and only then does
 * drawPicture make the picture. Otherwise a null picture is stored, so the check is not repeated.
 * Both bounds are kept by clearing a whole level at its limit, never single entries.
 */
#include "qt/text_box_cache.h"

#include <QPainter>
#include <functional>

namespace hl::qt {
namespace {

// Bounds, so that odd texts and many fonts cannot grow the cache without end.
constexpr std::size_t kMaxFaces = 8;
constexpr std::size_t kMaxPicturesPerFace = 4096;
// How far beyond its box a glyph is looked for.
constexpr int kInkMargin = 8;

QImage blankPicture(QSize size, qreal pixelRatio, QImage::Format format) {
  // Pictures are in device pixels: a 40×16 box at ratio 2 gives 80×32 pixels, while painters still
  // use the box's own coordinates.
  QImage image((QSizeF(size) * pixelRatio).toSize(), format);
  image.setDevicePixelRatio(pixelRatio);
  return image;
}

}  // namespace

std::size_t TextBoxCache::KeyHash::operator()(const Key& k) const noexcept {
  std::size_t h = std::hash<std::string>{}(k.text);
  // Width goes above bit 16 and height below it, then each field is mixed into the text's hash.
  const std::size_t size = std::size_t(k.width) << 16 | std::size_t(k.height);
  for (const std::size_t field : {std::size_t{k.ink}, std::size_t{k.box}, size})
    h ^= field + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h;
}

TextBoxCache::Face& TextBoxCache::faceFor(const QFont& font, qreal pixelRatio) {
  for (Face& face : faces_)
    if (face.pixelRatio == pixelRatio && face.font == font) return face;
  // At the limit every face is dropped, not just the oldest.
  if (faces_.size() >= kMaxFaces) faces_.clear();
  faces_.push_back(Face{font, pixelRatio, {}});
  return faces_.back();
}

const QImage* TextBoxCache::find(const Request& request) {
  // An empty box gets no picture and adds nothing to the cache.
  if (request.size.isEmpty()) return nullptr;
  Face& face = faceFor(request.font, request.pixelRatio);
  Key key{request.text, request.ink.rgba(), request.box.rgba(), request.size.width(), request.size.height()};
  auto it = face.pictures.find(key);
  if (it == face.pictures.end()) {
    if (face.pictures.size() >= kMaxPicturesPerFace) face.pictures.clear();
    QImage picture = inkStaysInBox(request) ? drawPicture(request) : QImage();
    it = face.pictures.emplace(std::move(key), std::move(picture)).first;
  }
  // The pointer points into the face's map and is only certain to hold until the next find.
  return it->second.isNull() ? nullptr : &it->second;
}

std::size_t TextBoxCache::size() const {
  std::size_t n = 0;
  for (const Face& face : faces_) n += face.pictures.size();
  return n;
}

QImage TextBoxCache::drawPicture(const Request& request) {
  QImage picture = blankPicture(request.size, request.pixelRatio, QImage::Format_RGB32);
  // The fill covers every pixel, and RGB32 has no alpha, so the picture is opaque like the box.
  picture.fill(request.box);
  QPainter painter(&picture);
  painter.setFont(request.font);
  painter.setPen(request.ink);
  painter.drawStaticText(0, 0, request.laid);
  return picture;
}

// The text drawn alone on a transparent picture with a margin around its
// box: any ink in the margin would be lost from a picture of the box.
bool TextBoxCache::inkStaysInBox(const Request& request) {
  // A 40×16 box gives a 56×32 area with the text drawn 8 pixels in from each edge.
  const QSize outer = request.size + QSize(2 * kInkMargin, 2 * kInkMargin);
  QImage ink = blankPicture(outer, request.pixelRatio, QImage::Format_ARGB32_Premultiplied);
  ink.fill(Qt::transparent);
  {
    QPainter painter(&ink);
    painter.setFont(request.font);
    painter.setPen(request.ink);
    painter.drawStaticText(kInkMargin, kInkMargin, request.laid);
  }
  const qreal ratio = request.pixelRatio;
  // The box is measured in device pixels so that it lines up with the picture's pixels.
  const QRect box(QPoint(qRound(kInkMargin * ratio), qRound(kInkMargin * ratio)),
                  (QSizeF(request.size) * ratio).toSize());
  for (int y = 0; y < ink.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(ink.constScanLine(y));
    for (int x = 0; x < ink.width(); ++x)
      if (qAlpha(line[x]) != 0 && !box.contains(x, y)) return false;
  }
  return true;
}

}  // namespace hl::qt
