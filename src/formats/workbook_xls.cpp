/*
 * Reads 97-2003 workbooks. readXlsWorkbook checks the leading signature, runs compoundFileDamage
 * over the whole file, and only then lets libgsf open the compound file from memory. It picks the
 * Workbook stream, tells older, encrypted and foreign files apart by the streams they carry,
 * copies the stream into memory within a size limit, and hands it to readBiffWorkbookStream.
 * libgsf is set up once per process, with its warnings silenced, and every object it returns is
 * released through GsfRef.
 */
#include "formats/workbook_xls.h"

#include <gsf/gsf.h>

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <vector>

#include "formats/workbook_biff.h"
#include "formats/workbook_compound_check.h"

namespace hl {
namespace {

// Compared byte for byte with the start of the file; a shorter file never matches.
constexpr std::array<std::uint8_t, 8> kCompoundSignature = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

struct GObjectUnref {
  void operator()(void* object) const { g_object_unref(object); }
};
template <class T>
using GsfRef = std::unique_ptr<T, GObjectUnref>;

// libgsf reports damage it meets as warnings on stderr as well; the reader
// reports it as a problem, so those lines are kept quiet.
void quietGsfWarnings(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

// call_once lets concurrent readers set up libgsf and the log handlers exactly once.
void initGsfOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    gsf_init();
    g_log_set_handler("libgsf:msole", GLogLevelFlags(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL), quietGsfWarnings,
                      nullptr);
    g_log_set_handler("libgsf", GLogLevelFlags(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL), quietGsfWarnings, nullptr);
  });
}

GsfInput* childNamed(GsfInfile* infile, const char* name) { return gsf_infile_child_by_name(infile, name); }

}  // namespace

bool looksLikeCompoundFile(std::span<const std::uint8_t> file) {
  return file.size() >= kCompoundSignature.size() &&
         std::equal(kCompoundSignature.begin(), kCompoundSignature.end(), file.begin());
}

WorkbookRead readXlsWorkbook(std::span<const std::uint8_t> file, CellWindow window) {
  if (!looksLikeCompoundFile(file)) return workbookProblem(WorkbookProblemKind::NotAWorkbook, {});
  if (auto damage = compoundFileDamage(file)) return workbookProblem(WorkbookProblemKind::Damaged, *damage);
  initGsfOnce();
  // FALSE tells libgsf not to free the buffer, which stays owned by the caller and outlives input,
  // a local.
  GsfRef<GsfInput> input(gsf_input_memory_new(file.data(), gsf_off_t(file.size()), FALSE));
  GError* error = nullptr;
  GsfRef<GsfInfile> infile(gsf_infile_msole_new(input.get(), &error));
  if (!infile) {
    if (error) g_error_free(error);
    return workbookProblem(WorkbookProblemKind::Damaged, "the compound file cannot be opened");
  }
  GsfRef<GsfInput> stream(childNamed(infile.get(), "Workbook"));
  if (!stream) {
    // The fallback streams are tried only when no Workbook stream exists.
    if (GsfRef<GsfInput> old(childNamed(infile.get(), "Book")); old)
      return workbookProblem(WorkbookProblemKind::UnsupportedVersion, "an older format");
    if (GsfRef<GsfInput> encrypted(childNamed(infile.get(), "EncryptedPackage")); encrypted)
      return workbookProblem(WorkbookProblemKind::Encrypted, {});
    return workbookProblem(WorkbookProblemKind::NotAWorkbook, "no workbook stream");
  }
  const gsf_off_t size = gsf_input_size(stream.get());
  // A negative size is refused before it is turned into an unsigned length.
  if (size < 0) return workbookProblem(WorkbookProblemKind::Damaged, "bad workbook stream size");
  if (std::uint64_t(size) > kMaxWorkbookStreamBytes) return workbookProblem(WorkbookProblemKind::TooLarge, {});
  // A zero-length stream skips the read and passes an empty buffer on to the BIFF reader.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (size > 0 && !gsf_input_read(stream.get(), std::size_t(size), bytes.data()))
    return workbookProblem(WorkbookProblemKind::Damaged, "the workbook stream cannot be read whole");
  return readBiffWorkbookStream(bytes, window);
}

}  // namespace hl
