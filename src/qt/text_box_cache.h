#pragma once
// Texts on an opaque box, drawn once into a picture and copied from then on.
// A grid shows the same few hundred numbers in a few colours over and over,
// and copying a small picture costs far less than drawing its glyphs. The
// picture holds exactly the pixels the box and the text give when drawn
// directly; a text whose glyphs reach outside its box gets none, and is
// drawn directly each time.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QStaticText>
#include <string>
#include <unordered_map>
#include <vector>

namespace hl::qt {

class TextBoxCache {
 public:
  struct Request {
    const std::string& text;  // the key; laid is its layout in font
    const QStaticText& laid;
    const QFont& font;
    QColor ink, box;
    QSize size;         // of the box, in device-independent pixels
    qreal pixelRatio;   // of the device painted on
  };

  // The picture of the box with its text at the top-left corner, or null.
  const QImage* find(const Request& request);
  std::size_t size() const;

 private:
  struct Key {
    std::string text;
    QRgb ink, box;
    int width, height;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const noexcept;
  };
  // One font on one kind of device: pictures of its texts.
  struct Face {
    QFont font;
    qreal pixelRatio;
    std::unordered_map<Key, QImage, KeyHash> pictures;  // a null picture: drawn directly
  };

  Face& faceFor(const QFont& font, qreal pixelRatio);
  static QImage drawPicture(const Request& request);
  static bool inkStaysInBox(const Request& request);

  std::vector<Face> faces_;
};

}  // namespace hl::qt
