/*
 * Sorts a file's leading bytes into workbook, picture or unknown. It tries a table of signatures
 * in order and returns the first that matches. WebP needs two checks at different offsets.
 */
#include "formats/foreign_file_kind.h"

#include <algorithm>
#include <string_view>

namespace hl {
namespace {

struct Signature {
  std::size_t offset;
  std::string_view bytes;
  ForeignFileKind kind;
};

using namespace std::string_view_literals;

constexpr Signature kSignatures[] = {
    {0, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"sv, ForeignFileKind::Workbook},
    {0, "PK\x03\x04"sv, ForeignFileKind::Workbook},
    {0, "\x89PNG\r\n\x1A\n"sv, ForeignFileKind::Picture},
    {0, "\xFF\xD8\xFF"sv, ForeignFileKind::Picture},
    {0, "GIF87a"sv, ForeignFileKind::Picture},
    {0, "GIF89a"sv, ForeignFileKind::Picture},
    {0, "BM"sv, ForeignFileKind::Picture},
};

bool startsWith(std::span<const std::uint8_t> bytes, const Signature& signature) {
  // Too few bytes never match, so an empty span comes out as Unknown.
  if (bytes.size() < signature.offset + signature.bytes.size()) return false;
  return std::equal(signature.bytes.begin(), signature.bytes.end(), bytes.begin() + signature.offset,
                    [](char expected, std::uint8_t found) { return static_cast<std::uint8_t>(expected) == found; });
}

}  // namespace

ForeignFileKind foreignFileKindOf(std::span<const std::uint8_t> bytes) {
  for (const Signature& signature : kSignatures)
    if (startsWith(bytes, signature)) return signature.kind;
  // WebP: "RIFF", the length, then "WEBP".
  if (startsWith(bytes, {0, "RIFF"sv, ForeignFileKind::Picture}) && startsWith(bytes, {8, "WEBP"sv, ForeignFileKind::Picture}))
    return ForeignFileKind::Picture;
  return ForeignFileKind::Unknown;
}

}  // namespace hl
