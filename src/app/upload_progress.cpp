/*
 * Builds the packet count shown during a zone upload, in simplified Chinese, traditional Chinese
 * or English, chosen by matching the language code without regard to case.
 */
#include "app/upload_progress.h"

#include <algorithm>
#include <cctype>

namespace hl {
namespace {

// Compares case-insensitively; the four-iterator std::equal also fails on different lengths, so
// "chinesegb" matches "ChineseGB" but "ChineseGB2" does not.
bool sameCode(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

}  // namespace

std::string packetProgressText(const std::string& languageCode, int zoneNumber, int sent, int total) {
  const std::string counts = std::to_string(sent) + " / " + std::to_string(total);
  const std::string zone = std::to_string(zoneNumber);
  if (sameCode(languageCode, "ChineseGB")) return "第" + zone + "区：" + counts + " 包";
  if (sameCode(languageCode, "ChineseBIG5")) return "第" + zone + "區：" + counts + " 包";
  // Any other code, including an empty one, gives English: zone 3, 12 of 40 sent gives "zone 3: 12
  // / 40 packets".
  return "zone " + zone + ": " + counts + " packets";
}

}  // namespace hl
