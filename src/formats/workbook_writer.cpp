/*
 * Writes one zone of a project as an .xlsx workbook through libxlsxwriter. zoneWorkbookShape fixes
 * the rows and columns first; writeZoneWorkbook then refuses too many frames, builds the workbook
 * in a ScratchFile in constant-memory mode, lets fillSheet write one blank, solid-filled cell per
 * non-black cell, closes the book, and copies the finished bytes over the target path. fillSheet
 * shares one format per distinct fill colour and stops once more distinct colours than the limit
 * appear. The two phrase functions turn a WorkbookWriteProblem into text for the user.
 */
#include "formats/workbook_writer.h"

#include <unistd.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <unordered_map>
#include <vector>

#include "formats/format_texts.h"
#include "formats/pattern_image.h"
#include "platform/file_bytes.h"

namespace hl {
namespace {

// xlsxwriter's colours are 0xRRGGBB, with black given as its own value.
lxw_color_t xlsxColour(CellColor colour) {
  // Swaps the low and high bytes: the packed colour 0x0080FF (red 255, green 128, blue 0) becomes
  // 0xFF8000.
  const lxw_color_t rgb = (colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF);
  return rgb == 0 ? lxw_color_t(LXW_COLOR_BLACK) : rgb;
}

// The fill of a cell: its colour, or for a brightness level v (at most 255)
// the grey (v, v, v), whose brightness the import takes back as v.
CellColor fillOf(CellColor value, bool level) {
  if (!level) return value & 0xFFFFFF;
  // A level is capped at 255 and copied into all three bytes: 7 gives 0x070707, and 300 gives
  // 0xFFFFFF.
  return std::min<CellColor>(value, 255) * 0x010101;
}

// A scratch file for xlsxwriter, removed when done.
class ScratchFile {
 public:
  ScratchFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hueloom-xlsx-XXXXXX").string();
    // mkstemp replaces the XXXXXX in place and creates the file; its descriptor is closed at once
    // because xlsxwriter opens the file again by path. On failure path_ stays empty, which callers
    // test.
    const int fd = mkstemp(pattern.data());
    if (fd >= 0) {
      close(fd);
      path_ = pattern;
    }
  }
  ~ScratchFile() {
    // Unlinking in the destructor removes the file on every return path of writeZoneWorkbook,
    // including after a failure.
    if (!path_.empty()) unlink(path_.c_str());
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

std::optional<WorkbookWriteProblem> failed(std::string detail) {
  return WorkbookWriteProblem{WorkbookWriteProblemKind::WriteFailed, std::move(detail)};
}

// Fills the sheet row by row, as constant-memory mode requires.
std::optional<WorkbookWriteProblem> fillSheet(lxw_workbook* book, lxw_worksheet* sheet, const Project& project, int zone,
                                              const ZoneWorkbookShape& shape) {
  std::unordered_map<CellColor, lxw_format*> formats;
  // One buffer of frame-count cells is reused for every channel, so the reads never allocate
  // again.
  std::vector<CellColor> run(std::size_t(shape.frames));
  const bool levels = project.isSingleColourZone(zone);
  for (int channel = 0; channel < shape.channels; ++channel) {
    project.readCellRun(zone, channel, 0, shape.frames, run.data());
    for (int frame = 0; frame < shape.frames; ++frame) {
      const CellColor colour = fillOf(run[std::size_t(frame)], levels);
      // Black cells are left without a format, so they cost neither a format nor a cell.
      if (colour == 0) continue;
      // The reference into the map is filled in place when the colour is new, so each distinct
      // colour gets exactly one xlsxwriter format.
      lxw_format*& format = formats[colour];
      if (!format) {
        // The size already counts the colour just inserted, so exactly the limit of distinct
        // colours is allowed and the next new one is refused.
        if (formats.size() > kMaxWorkbookColours)
          return WorkbookWriteProblem{WorkbookWriteProblemKind::TooManyColours, {}};
        format = workbook_add_format(book);
        format_set_pattern(format, LXW_PATTERN_SOLID);
        format_set_bg_color(format, xlsxColour(colour));
      }
      // Rows are written in channel order and columns in frame order, the only order
      // constant-memory mode accepts.
      if (worksheet_write_blank(sheet, lxw_row_t(channel), lxw_col_t(frame), format) != LXW_NO_ERROR)
        return failed("a cell cannot be written");
    }
  }
  return std::nullopt;
}

}  // namespace

ZoneWorkbookShape zoneWorkbookShape(const Project& project, int zone, int lampCount) {
  // A lamp count outside 1..kMaxLampCount is clamped before it sizes anything.
  const int lamps = std::clamp(lampCount, 1, kMaxLampCount);
  // There are at least as many rows as lamps, more if the family mode encodes extra rows, but
  // never more than kStoreLamps.
  const int rows = std::max(lamps, encodedChannelRows(project.familyMode, zone, lamps));
  return {std::min(rows, kStoreLamps), lastUsedFrame(project, zone, lamps) + 1};
}

Phrase workbookWriteProblemPhrase(const WorkbookWriteProblem& problem) {
  switch (problem.kind) {
    case WorkbookWriteProblemKind::TooManyFrames:
      return Phrase(format_text::kWorkbookTooManyFrames).with("limit", kMaxWorkbookFrames);
    case WorkbookWriteProblemKind::TooManyColours:
      return Phrase(format_text::kWorkbookTooManyColours).with("limit", kMaxWorkbookColours);
    case WorkbookWriteProblemKind::WriteFailed:
      break;
  }
  // For WriteFailed the detail is shown as it stands, since it carries the library's or the
  // system's own reason.
  return verbatim(problem.detail);
}

std::string describeWorkbookWriteProblemEnglish(const WorkbookWriteProblem& problem) {
  switch (problem.kind) {
    case WorkbookWriteProblemKind::TooManyFrames:
      return "more than " + std::to_string(kMaxWorkbookFrames) + " frames do not fit a sheet";
    case WorkbookWriteProblemKind::TooManyColours:
      return "more than " + std::to_string(kMaxWorkbookColours) + " distinct colours do not fit a workbook";
    case WorkbookWriteProblemKind::WriteFailed:
      break;
  }
  return problem.detail;
}

std::optional<WorkbookWriteProblem> writeZoneWorkbook(const std::string& path, const Project& project, int zone,
                                                      int lampCount) {
  const ZoneWorkbookShape shape = zoneWorkbookShape(project, zone, lampCount);
  // The frame limit is checked before any file is made, so an oversized zone leaves no scratch
  // file or workbook behind.
  if (shape.frames > kMaxWorkbookFrames) return WorkbookWriteProblem{WorkbookWriteProblemKind::TooManyFrames, {}};
  const ScratchFile scratch;
  if (scratch.path().empty()) return failed("no temporary file");
  lxw_workbook_options options{};
  // Constant memory keeps xlsxwriter from holding the whole sheet in memory, at the cost of the
  // strict row order fillSheet keeps.
  options.constant_memory = LXW_TRUE;
  lxw_workbook* book = workbook_new_opt(scratch.path().c_str(), &options);
  if (!book) return failed("the workbook cannot be started");
  lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
  auto problem = sheet ? fillSheet(book, sheet, project, zone, shape) : failed("no sheet");
  const lxw_error closed = workbook_close(book);  // frees the book whatever happened
  // A fill problem takes priority over a close error, since the close then ran only to free the
  // book.
  if (problem) return problem;
  if (closed != LXW_NO_ERROR) return failed(lxw_strerror(closed));
  // The path is replaced only after the scratch workbook has been closed and read back whole.
  const FileRead built = readFileBytes(scratch.path());
  if (built.status != FileRead::Status::Ok) return failed(built.reason);
  if (std::string failure = replaceFileContent(path, built.bytes); !failure.empty()) return failed(failure);
  return std::nullopt;
}

}  // namespace hl
