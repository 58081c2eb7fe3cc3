/*
 * Turns a file path into a custom layout: the file name's ending picks the grid reader, the file
 * is read up to kMaxCustomFileBytes, and the text is parsed into a CustomGrid that buildLayout
 * places as a CustomPlan. Size is bounded twice. readFileBytes refuses a larger file here, and
 * parseCustomGrid refuses a larger text when it is called on its own. Every failure comes back as
 * a LayoutResult with no layout and a problem in words.
 */
#include "layout/custom_import.h"

#include <algorithm>
#include <cctype>

#include "platform/file_bytes.h"

namespace hl {
namespace {

// text is taken by value so it can be lowercased in place. The endings passed in are lowercase, so
// "GRID.CSV" matches ".csv".
bool endsWith(std::string text, std::string_view ending) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

std::string tooLargeProblem() {
  return "the file is larger than " + std::to_string(kMaxCustomFileBytes / 1024) + " KiB";
}

}  // namespace

CustomFileKind customFileKind(const std::string& path) {
  if (endsWith(path, ".csv")) return CustomFileKind::Csv;
  if (endsWith(path, ".xmodel")) return CustomFileKind::XModel;
  if (endsWith(path, ".json")) return CustomFileKind::LedMap;
  return CustomFileKind::Unknown;
}

CustomGridRead parseCustomGrid(CustomFileKind kind, std::string_view text) {
  if (text.size() > kMaxCustomFileBytes) return {std::nullopt, tooLargeProblem()};
  switch (kind) {
    case CustomFileKind::Csv: return parseCsvGrid(text);
    case CustomFileKind::XModel: return parseXModelGrid(text);
    case CustomFileKind::LedMap: return parseLedMapGrid(text);
    case CustomFileKind::Unknown: break;
  }
  return {std::nullopt, "not a custom grid file (.csv, .xmodel or ledmap .json)"};
}

LayoutResult importCustomLayout(const std::string& path, int lamps) {
  const CustomFileKind kind = customFileKind(path);
  // The Unknown refusal is taken from parseCustomGrid so its wording stays in one place. The empty
  // text passes the size check and reaches that message.
  if (kind == CustomFileKind::Unknown) return {std::nullopt, parseCustomGrid(kind, {}).problem};
  const FileRead file = readFileBytes(path, kMaxCustomFileBytes);
  if (file.status == FileRead::Status::TooLarge)
    return {std::nullopt, tooLargeProblem()};
  if (file.status != FileRead::Status::Ok) return {std::nullopt, file.reason};
  // A view over file.bytes, which lives until the function returns, so the view stays valid
  // through parsing.
  const std::string_view text(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
  CustomGridRead read = parseCustomGrid(kind, text);
  if (!read.grid) return {std::nullopt, read.problem};
  return buildLayout(CustomPlan{lamps, std::move(*read.grid)});
}

}  // namespace hl
