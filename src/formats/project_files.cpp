/*
 * Saves and opens the three kinds of pattern file. Saving builds one encoder per image in file
 * order. It then either collects whole images or streams each header and its records through one
 * fixed buffer into a ReplacingFileWriter, committed at the end. Opening reads the whole file and
 * lets ReadPatternImages check and read it. On a problem it also judges whether the file is of
 * another kind. PatternFileBlocks fetches each requested range into one reused buffer.
 */
#include "formats/project_files.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "formats/image_problem_text.h"
#include "model/controller_profiles.h"
#include "platform/file_bytes.h"

namespace hl {

namespace {

// Writes go to the file a block of about this size at a time.
constexpr std::size_t kWriteBlockBytes = std::size_t{1} << 20;

// Picks the encoder set: ten file images, one file image, or one upload image.
enum class FileContent { AllZones, OneZone, Export };

// The images a file holds, in file order.
std::vector<PatternImageEncoder> encodersOf(const Project& project, const EncoderInputs& inputs, FileContent content,
                                            int zone) {
  std::vector<PatternImageEncoder> encoders;
  switch (content) {
    case FileContent::AllZones:
      for (int z = 0; z < kZoneSlots; ++z) encoders.emplace_back(project, inputs, z, ImagePurpose::File, false);
      break;
    case FileContent::OneZone:
      encoders.emplace_back(project, inputs, zone, ImagePurpose::File, false);
      break;
    case FileContent::Export:
      encoders.emplace_back(project, inputs, zone, ImagePurpose::Upload, true);
      break;
  }
  return encoders;
}

PatternFileImages encodeFile(const Project& project, const EncoderInputs& inputs, FileContent content, int zone) {
  PatternFileImages images;
  // Every image is encoded whole and held in memory, unlike the block writer below.
  for (const PatternImageEncoder& encoder : encodersOf(project, inputs, content, zone)) images.push_back(encoder.image());
  return images;
}

// Fills one buffer with headers and whole records and hands it to the
// writer whenever the next piece does not fit.
class BlockWriter {
 public:
  explicit BlockWriter(ReplacingFileWriter& writer) : writer_(writer) {}

  void add(const PatternImageEncoder& encoder) {
    // An empty encoder adds nothing to the file, not even its header.
    if (encoder.size() == 0) return;
    encoder.writeHeader(room(kImageHeaderBytes));
    used_ += kImageHeaderBytes;
    const std::size_t recordSize = encoder.recordSize();
    // Stops as soon as the writer reports a failure, so no further records are encoded.
    for (int first = 0; first < encoder.records() && writer_.ok();) {
      std::uint8_t* at = room(recordSize);
      // Computed after room(), so the block holds at least one record. For example, with 1,000,000
      // bytes used and 3,000-byte records, 48,576 bytes are left. Then 16 records go in, and the
      // rest follow after the next flush.
      const std::size_t fits = (kWriteBlockBytes - used_) / recordSize;
      const int count = static_cast<int>(std::min<std::size_t>(fits, std::size_t(encoder.records() - first)));
      encoder.writeRecords(first, count, at);
      used_ += recordSize * std::size_t(count);
      first += count;
    }
  }

  void flush() {
    writer_.append({buffer_.get(), used_});
    used_ = 0;
  }

 private:
  // Where the next bytes go, flushing first when fewer than bytes are left.
  std::uint8_t* room(std::size_t bytes) {
    if (kWriteBlockBytes - used_ < bytes) flush();
    return buffer_.get() + used_;
  }

  ReplacingFileWriter& writer_;
  // Left uninitialised; only the first used_ bytes are ever handed to the writer.
  std::unique_ptr<std::uint8_t[]> buffer_ = std::make_unique_for_overwrite<std::uint8_t[]>(kWriteBlockBytes);
  std::size_t used_ = 0;
};

std::string writeFile(const std::string& path, const Project& project, const EncoderInputs& inputs,
                      FileContent content, int zone) {
  ReplacingFileWriter writer(path);
  BlockWriter blocks(writer);
  for (const PatternImageEncoder& encoder : encodersOf(project, inputs, content, zone)) blocks.add(encoder);
  // The last partial block must be appended before commit, or the file would end short of its
  // final records.
  blocks.flush();
  writer.commit();
  return writer.error();
}

}  // namespace

PatternFileImages encodeAllZonesFile(const Project& project, const EncoderInputs& inputs) {
  return encodeFile(project, inputs, FileContent::AllZones, 0);
}

PatternFileImages encodeOneZoneFile(const Project& project, const EncoderInputs& inputs, int zone) {
  return encodeFile(project, inputs, FileContent::OneZone, zone);
}

PatternFileImages encodeExportFile(const Project& project, const EncoderInputs& inputs, int zone) {
  return encodeFile(project, inputs, FileContent::Export, zone);
}

std::string writePatternFile(const std::string& path, const PatternFileImages& images) {
  ReplacingFileWriter writer(path);
  for (const PatternImage& image : images) writer.append(image);
  writer.commit();
  return writer.error();
}

std::string writeAllZonesFile(const std::string& path, const Project& project, const EncoderInputs& inputs) {
  return writeFile(path, project, inputs, FileContent::AllZones, 0);
}

std::string writeOneZoneFile(const std::string& path, const Project& project, const EncoderInputs& inputs, int zone) {
  return writeFile(path, project, inputs, FileContent::OneZone, zone);
}

std::string writeExportFile(const std::string& path, const Project& project, const EncoderInputs& inputs, int zone) {
  return writeFile(path, project, inputs, FileContent::Export, zone);
}

// For example, "zone.txt" with ".led" becomes "zone.led", and "zone" becomes "zone.led".
std::string withExtension(const std::string& path, std::string_view extension) {
  std::filesystem::path p(path);
  p.replace_extension(extension);
  return p.string();
}

const std::uint8_t* PatternFileBlocks::bytesAt(std::size_t offset, std::size_t count) {
  // The buffer only grows, so a later request of the same or smaller size reuses it; the pointer
  // lasts until the next call.
  if (buffer_.size() < count) buffer_.resize(count);
  return file_.readAt(offset, {buffer_.data(), count}) ? buffer_.data() : nullptr;
}

std::string exportPresetName(int model) { return std::string(controllerProfile(model).exportName); }

namespace {

// A first image that claims more bytes than the whole file holds was never
// written by a pattern save, nor cut from one: the file is no pattern file
// rather than a damaged one.
bool isNoPattern(const ImageProblem& problem, std::size_t fileSize) {
  // value is the count of bytes missing past the file's end, so this holds when the first image
  // claims more than twice the file. A 100-byte file claiming 250 lacks 150 and is no pattern; one
  // claiming 180 lacks 80 and is damaged.
  return problem.image == 0 && problem.kind == ImageProblem::Kind::EndsInsideImage &&
         problem.value > static_cast<long long>(fileSize);
}

}  // namespace

PatternFileResult readPatternFile(Project& project, const std::string& path, const PatternReadRequest& request) {
  PatternFileResult result;
  FileRead file = readFileBytes(path);
  if (file.status != FileRead::Status::Ok) {
    // Every failure other than a missing file reports as Unreadable.
    result.status = file.status == FileRead::Status::Missing ? PatternFileResult::Status::Missing
                                                             : PatternFileResult::Status::Unreadable;
    result.reason = file.reason;
    result.reasonPhrase = verbatim(file.reason);
    return result;
  }
  // The whole file is checked before the project changes, so a Malformed result leaves it
  // untouched.
  PatternReadResult read = ReadPatternImages(project, file.bytes, request);
  if (read.problem) {
    result.status = PatternFileResult::Status::Malformed;
    result.reasonPhrase = problemPhrase(*read.problem);
    result.reason = ownText(result.reasonPhrase);
    result.problem = read.problem;
    result.foreignKind = foreignFileKindOf(file.bytes);
    // A recognised foreign kind is enough on its own to mark the file.
    result.notAPattern = result.foreignKind != ForeignFileKind::Unknown || isNoPattern(*read.problem, file.bytes.size());
    return result;
  }
  result.headers = std::move(read.headers);
  return result;
}

}  // namespace hl
