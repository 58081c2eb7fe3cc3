#pragma once
// Opens a workbook file of either kind, told apart by its first bytes, and
// keeps the fills of its first sheet inside a window.
#include <cstdint>
#include <span>
#include <string>

#include "formats/workbook.h"

namespace hl {

inline constexpr std::uintmax_t kMaxWorkbookFileBytes = 128u << 20;

WorkbookRead readWorkbook(std::span<const std::uint8_t> file, CellWindow window);

struct WorkbookFileRead {
  WorkbookRead read;
  std::string failure;  // the system's reason when the file cannot be read; read is then empty
};
WorkbookFileRead readWorkbookFile(const std::string& path, CellWindow window);

}  // namespace hl
