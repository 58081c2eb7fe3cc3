#pragma once
// Pattern files the user saves, opens and exports: .Aled (the ten zones'
// file images back to back), .led (one zone's file image) and .ZKD (one
// zone's upload image, port pairs merged). The window's buttons and the
// command-line tool both go through these functions.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/foreign_file_kind.h"
#include "formats/pattern_image.h"
#include "formats/pattern_reader.h"
#include "model/wording.h"
#include "platform/file_bytes.h"

namespace hl {

inline constexpr std::string_view kAllZonesExtension = ".Aled";
inline constexpr std::string_view kOneZoneExtension = ".led";
inline constexpr std::string_view kExportExtension = ".ZKD";

// Images of a file, in file order.
using PatternFileImages = std::vector<PatternImage>;

PatternFileImages encodeAllZonesFile(const Project& project, const EncoderInputs& inputs);
PatternFileImages encodeOneZoneFile(const Project& project, const EncoderInputs& inputs, int zone);
PatternFileImages encodeExportFile(const Project& project, const EncoderInputs& inputs, int zone);

// Writes the images back to back as the whole file: "" or the system's reason.
std::string writePatternFile(const std::string& path, const PatternFileImages& images);

// The same files encoded and written a block of about a megabyte at a time,
// never holding a whole image: the same bytes as writePatternFile of the
// encode functions above, written as safely (ReplacingFileWriter).
std::string writeAllZonesFile(const std::string& path, const Project& project, const EncoderInputs& inputs);
std::string writeOneZoneFile(const std::string& path, const Project& project, const EncoderInputs& inputs, int zone);
std::string writeExportFile(const std::string& path, const Project& project, const EncoderInputs& inputs, int zone);

// The path with its extension replaced by extension (added when it has none).
std::string withExtension(const std::string& path, std::string_view extension);

// The export dialog's preset file name for a controller model.
std::string exportPresetName(int model);

// Reads a pattern file into the project after checking it whole.
struct PatternFileResult {
  enum class Status { Read, Missing, Unreadable, Malformed };
  Status status = Status::Read;
  std::string reason;                   // system text (Missing, Unreadable) or the problem in words (Malformed)
  Phrase reasonPhrase{kVerbatim};       // the reason for the window, in its language
  std::optional<ImageProblem> problem;  // set when Malformed
  // Malformed from its first image on, as no pattern file is: the file is
  // some other kind (or of no kind known), not a damaged pattern file.
  bool notAPattern = false;
  ForeignFileKind foreignKind = ForeignFileKind::Unknown;
  std::vector<ImageHeader> headers;
};
PatternFileResult readPatternFile(Project& project, const std::string& path, const PatternReadRequest& request);

// A pattern file fetched a block at a time, for reading the largest files
// without holding them whole (the command-line conversion). A read that
// fails after the check has already changed the zones before it, so the
// window's opens use readPatternFile, which keeps the project as it was.
class PatternFileBlocks final : public PatternBytes {
 public:
  explicit PatternFileBlocks(const std::string& path) : file_(path) {}

  FileRead::Status status() const { return file_.status(); }
  const std::string& reason() const { return file_.reason(); }  // also of the last failed fetch

  std::size_t size() const override { return static_cast<std::size_t>(file_.size()); }
  const std::uint8_t* bytesAt(std::size_t offset, std::size_t count) override;

 private:
  FileBlockReader file_;
  std::vector<std::uint8_t> buffer_;
};

}  // namespace hl
