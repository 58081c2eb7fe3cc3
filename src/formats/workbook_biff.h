#pragma once
// The workbook stream of a 97-2003 workbook: its records, the extended
// formats with their fill, the custom palette, and the cell records of the
// first sheet. The whole stream is checked before anything is kept.
#include <cstdint>
#include <span>

#include "formats/workbook.h"

namespace hl {

WorkbookRead readBiffWorkbookStream(std::span<const std::uint8_t> stream, CellWindow window);

}  // namespace hl
