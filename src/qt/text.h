#pragma once
// Text crosses between the model (UTF-8 std::string) and Qt (QString) here.
#include <QString>
#include <algorithm>
#include <string>

namespace hl::qt {

inline QString toQString(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string toUtf8(const QString& text) { return text.toUtf8().toStdString(); }

// Qt counts positions in a text in UTF-16 units, the model in UTF-8 bytes.
inline int utf8Offset(const QString& text, int position) {
  return static_cast<int>(text.left(std::max(position, 0)).toUtf8().size());
}

inline int utf16Position(const std::string& text, int offset) {
  const std::size_t bytes = static_cast<std::size_t>(std::clamp(offset, 0, static_cast<int>(text.size())));
  return static_cast<int>(toQString(text.substr(0, bytes)).size());
}

}  // namespace hl::qt
