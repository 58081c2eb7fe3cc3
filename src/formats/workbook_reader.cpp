#include "formats/workbook_reader.h"

#include <filesystem>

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
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (!error && size > kMaxWorkbookFileBytes) return {workbookProblem(WorkbookProblemKind::TooLarge, {}), {}};
  const FileRead file = readFileBytes(path);
  if (file.status != FileRead::Status::Ok) return {{}, file.reason.empty() ? "cannot be read" : file.reason};
  if (file.bytes.size() > kMaxWorkbookFileBytes) return {workbookProblem(WorkbookProblemKind::TooLarge, {}), {}};
  return {readWorkbook(file.bytes, window), {}};
}

}  // namespace hl
