#pragma once
// The workbook stream of a 97-2003 workbook: its records, the extended
// formats with their fill, the custom palette, and the cell records of the
// first sheet. The stream is checked up to the first sheet's end before
// anything is kept; bytes after it (other sheets, a writer's zero padding)
// are not read.
#include <cstdint>
#include <span>

#include "formats/workbook.h"

namespace hl {

WorkbookRead readBiffWorkbookStream(std::span<const std::uint8_t> stream, CellWindow window);

}  // namespace hl
