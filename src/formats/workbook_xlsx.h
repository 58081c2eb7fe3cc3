#pragma once
// Office Open XML workbooks (.xlsx): the package through libzip, its entries
// unpacked and parsed as a stream (expat), so memory follows the window's
// cells, not the sheet's size. Every entry read is bounded in size, which
// bounds the time it takes.
#include <cstdint>
#include <span>

#include "formats/workbook.h"

namespace hl {

// An export of 16384 frames of 1027 channels writes up to 437 MB of sheet,
// each cell at most 26 bytes as <c r="XFD1027" s="60001"/> (414 MB for 1024
// lamps in 60000 colours).
inline constexpr std::size_t kMaxSheetXmlBytes = 512u << 20;
// Elements, which cost the parser the most time: four for each cell of the
// largest export (a cell with a formula and a value takes three).
inline constexpr std::size_t kMaxSheetXmlElements = 64u << 20;
// An export's style sheet of 60000 colours takes 11.3 MB.
inline constexpr std::size_t kMaxStylesXmlBytes = 32u << 20;
// The other entries: relationships, the workbook entry and its theme.
inline constexpr std::size_t kMaxEntryXmlBytes = 8u << 20;

bool looksLikeZip(std::span<const std::uint8_t> file);
WorkbookRead readXlsxWorkbook(std::span<const std::uint8_t> file, CellWindow window);

// The row and column (from 1) of a cell reference such as "B2"; nullopt when
// it is not one inside the largest sheet.
std::optional<std::pair<long long, long long>> cellReference(std::string_view text);

}  // namespace hl
