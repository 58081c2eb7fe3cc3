#pragma once
// What a file that is no pattern file looks like, told by its first bytes:
// a workbook or a picture, which the window imports by other commands.
#include <cstdint>
#include <span>

namespace hl {

enum class ForeignFileKind {
  Unknown,
  Workbook,  // a compound file (.xls) or a zip package (.xlsx)
  Picture,   // PNG, JPEG, GIF, BMP or WebP
};

ForeignFileKind foreignFileKindOf(std::span<const std::uint8_t> bytes);

}  // namespace hl
