#include "formats/workbook_reader.h"

#include "formats/workbook_xls.h"
#include "formats/workbook_xlsx.h"
#include "platform/file_bytes.h"

namespace hl {

WorkbookRead readWorkbook(std::span<const std::uint8_t> file, CellWindow window) {
  if (looksLikeCompoundFile(file)) return readXlsWorkbook(file, window);
  if (looksLikeZip(file)) return readXlsxWorkbook(file, window);
  return workbookProblem(WorkbookProblemKind::NotAWorkbook, {});
}

WorkbookFileRead readWorkbookFile(const std::string& path, CellWindow window) {
  // The size is checked before a byte is read; only a regular file is read.
  const FileRead file = readFileBytes(path, kMaxWorkbookFileBytes);
  if (file.status == FileRead::Status::TooLarge) return {workbookProblem(WorkbookProblemKind::TooLarge, {}), {}};
  if (file.status != FileRead::Status::Ok) return {{}, file.reason.empty() ? "cannot be read" : file.reason};
  return {readWorkbook(file.bytes, window), {}};
}

}  // namespace hl
