/*
 * Reads a picture file through QImageReader into packed RGBA frames for the core. readPictureFile
 * checks that the file exists and that a reader can handle it, then reads frames one after another
 * while the format supports animation, converting each with frameOf. The total pixels over all
 * frames are held under kMaxPixels. Every failure comes back through failed, a PictureRead that
 * holds only the failure kind and an optional detail text.
 */
#include "qt/pictures/picture_reader.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <cstring>

namespace hl::qt {
namespace {

// Upper bound on the pixels of one picture, so that a damaged header naming
// a huge size is refused instead of allocating gigabytes.
constexpr qint64 kMaxPixels = 64LL * 1024 * 1024;

PictureFrame frameOf(const QImage& image, int delayMs) {
  const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
  PictureFrame frame{rgba.width(), rgba.height(), {}, delayMs};
  // Copying row by row from constScanLine leaves frame.rgba with exactly width × 4 bytes per row,
  // whatever the QImage's own line length.
  const std::size_t rowBytes = static_cast<std::size_t>(rgba.width()) * 4;
  frame.rgba.resize(rowBytes * static_cast<std::size_t>(rgba.height()));
  for (int y = 0; y < rgba.height(); ++y) std::memcpy(&frame.rgba[rowBytes * y], rgba.constScanLine(y), rowBytes);
  return frame;
}

PictureRead failed(PictureRead::Failure failure, const std::string& detail = {}) {
  PictureRead read;
  read.failure = failure;
  read.detail = detail;
  return read;
}

}  // namespace

PictureRead readPictureFile(const std::string& path) {
  const QString file = QString::fromStdString(path);
  if (!QFileInfo(file).isFile()) return failed(PictureRead::Failure::Missing);
  QImageReader reader(file);
  reader.setAutoTransform(true);
  if (!reader.canRead()) return failed(PictureRead::Failure::Unreadable, reader.errorString().toStdString());
  PictureRead read;
  const bool animated = reader.supportsAnimation();
  long long pixels = 0;
  while (true) {
    QImage image;
    // A failed read ends the loop both at the end of an animation and on a decode error; frames
    // read before it are kept.
    if (!reader.read(&image)) break;
    pixels += static_cast<long long>(image.width()) * image.height();
    // The sum runs over all frames, so many small frames also hit the cap: 1024 frames of 256×256
    // exactly reach 67,108,864 and pass, while 1025 are refused.
    if (pixels > kMaxPixels) return failed(PictureRead::Failure::TooLarge);
    read.picture.frames.push_back(frameOf(image, animated ? reader.nextImageDelay() : 0));
    if (!animated) break;
  }
  if (read.picture.frames.empty()) return failed(PictureRead::Failure::Unreadable, reader.errorString().toStdString());
  // A file in an animated format that gave a single frame is treated as still, with its delay
  // zeroed.
  read.picture.animated = animated && read.picture.frames.size() > 1;
  if (!read.picture.animated) read.picture.frames.front().delayMs = 0;
  return read;
}

}  // namespace hl::qt
