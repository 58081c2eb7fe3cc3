#pragma once
// 97-2003 workbooks (.xls): the compound file is opened from memory by
// libgsf, which follows and checks its sector chains; the workbook stream
// inside is read by our own code.
#include <cstdint>
#include <span>

#include "formats/workbook.h"

namespace hl {

// Largest workbook stream read.
inline constexpr std::size_t kMaxWorkbookStreamBytes = 64u << 20;

bool looksLikeCompoundFile(std::span<const std::uint8_t> file);
WorkbookRead readXlsWorkbook(std::span<const std::uint8_t> file, CellWindow window);

}  // namespace hl
