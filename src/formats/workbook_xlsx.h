#pragma once
// Office Open XML workbooks (.xlsx): the package through libzip, its parts
// through pugixml. Every part read is bounded in size.
#include <cstdint>
#include <span>

#include "formats/workbook.h"

namespace hl {

inline constexpr std::size_t kMaxSheetXmlBytes = 64u << 20;
inline constexpr std::size_t kMaxPartXmlBytes = 8u << 20;

bool looksLikeZip(std::span<const std::uint8_t> file);
WorkbookRead readXlsxWorkbook(std::span<const std::uint8_t> file, CellWindow window);

// The row and column (from 1) of a cell reference such as "B2"; nullopt when
// it is not one inside the largest sheet.
std::optional<std::pair<long long, long long>> cellReference(std::string_view text);

}  // namespace hl
