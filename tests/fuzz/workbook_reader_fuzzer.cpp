// Fuzz target of a workbook reader (.xls or .xlsx, chosen when built): any
// bytes are refused with a problem or read into a sheet, never both, and
// never touch memory outside what the reader owns.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "formats/workbook.h"
#if HL_FUZZ_XLSX
#include "formats/workbook_xlsx.h"
#define HL_READ readXlsxWorkbook
#else
#include "formats/workbook_xls.h"
#define HL_READ readXlsWorkbook
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const hl::WorkbookRead read = hl::HL_READ(std::span<const std::uint8_t>(data, size), hl::CellWindow{60, 60});
  if (read.problem.has_value() == read.sheet.has_value()) std::abort();
  if (read.sheet)
    for (long long row = 0; row <= 61; ++row)
      for (long long column = 0; column <= 61; ++column) {
        const hl::CellFill fill = read.sheet->fill(row, column);
        if (fill.filled() && (fill.colorIndex < 1 || fill.colorIndex > hl::kWorkbookPaletteSize)) std::abort();
      }
  return 0;
}
