// Workbooks and pictures told by their first bytes.
#include "formats/foreign_file_kind.h"

#include <gtest/gtest.h>

#include <string>

namespace hl {
namespace {

using namespace std::string_literals;

// Passes the string's bytes, embedded zeros included, as the unsigned span foreignFileKindOf
// reads; the s literals keep zeros a plain C string would stop at.
ForeignFileKind kindOf(const std::string& bytes) {
  return foreignFileKindOf({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

// Each accepted signature is paired with a near miss: the same bytes one short, one byte changed,
// or a RIFF header naming another format; empty input is Unknown.
TEST(ForeignFileKind, SignaturesAndTheirNearMisses) {
  const struct {
    std::string bytes;
    ForeignFileKind kind;
  } cases[] = {
      {"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0"s, ForeignFileKind::Workbook},
      {"\xD0\xCF\x11\xE0\xA1\xB1\x1A"s, ForeignFileKind::Unknown},  // one byte short
      {"PK\x03\x04xl/"s, ForeignFileKind::Workbook},
      {"PK\x05\x06"s, ForeignFileKind::Unknown},
      {"\x89PNG\r\n\x1A\n"s, ForeignFileKind::Picture},
      {"\x89PNG\n\n\x1A\n"s, ForeignFileKind::Unknown},
      {"\xFF\xD8\xFF\xE1"s, ForeignFileKind::Picture},
      {"GIF87a"s, ForeignFileKind::Picture},
      {"GIF89a"s, ForeignFileKind::Picture},
      {"GIF90a"s, ForeignFileKind::Unknown},
      {"BM\x36\0"s, ForeignFileKind::Picture},
      {"RIFF\x10\0\0\0WEBPVP8 "s, ForeignFileKind::Picture},
      {"RIFF\x10\0\0\0WAVEfmt "s, ForeignFileKind::Unknown},
      {"XXXX\x10\0\0\0WEBP"s, ForeignFileKind::Unknown},
      {""s, ForeignFileKind::Unknown},
      {"\x00\x0C\x00\x02"s, ForeignFileKind::Unknown},
  };
  for (const auto& c : cases) EXPECT_EQ(kindOf(c.bytes), c.kind) << c.bytes;
}

}  // namespace
}  // namespace hl
