/*
 * Reads and writes the interface language code kept in Language.ini files. languageChoiceFiles
 * works out the paths once from the environment. storedLanguageCode and storeLanguageCode both
 * test the user's file through codeIn before the program's, so a write always lands where the next
 * read will find it. Write helpers return an empty string for success and a failure text
 * otherwise; storeLanguageCode turns a final failure into a phrased EIniFileException.
 */
#include "app/language_choice.h"

#include <filesystem>

#include "app/app_texts.h"
#include "app/phrased_error.h"
#include "platform/errors.h"
#include "platform/ini_file.h"
#include "platform/ini_value_in_place.h"
#include "platform/paths.h"

namespace hl {
namespace {

constexpr const char* kSection = "Set";
constexpr const char* kKey = "val";
constexpr const char* kFileName = "Language.ini";

// An empty path or an empty value both count as no code, so a file whose value is blank falls
// through to the next file.
std::optional<std::string> codeIn(const std::string& file) {
  if (file.empty()) return std::nullopt;
  const std::string code = TIniFile(file).ReadString(kSection, kKey, "");
  if (code.empty()) return std::nullopt;
  return code;
}

// Returns an empty string on success and a failure text otherwise, which every caller tests.
std::string writeCode(const std::string& file, const std::string& code) {
  return writeIniValueInPlace(file, kSection, kKey, code);
}

// Creates the folder of the user's file first. An error there is returned as its message, and the
// write is not tried.
std::string writeUserCode(const std::string& file, const std::string& code) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
  if (ec) return ec.message();
  return writeCode(file, code);
}

}  // namespace

// The user's file is "" without a configuration folder. codeIn treats that as no code, and
// storeLanguageCode as no place to write.
LanguageChoiceFiles languageChoiceFiles(const FormEnvironment& environment) {
  const std::string& userDir = environment.userConfigDir;
  return {joinPath(environment.executableDir, kFileName), userDir.empty() ? "" : joinPath(userDir, kFileName),
          environment.programFilesShared};
}

std::optional<std::string> storedLanguageCode(const LanguageChoiceFiles& files) {
  if (auto code = codeIn(files.userFile)) return code;
  return codeIn(files.programFile);
}

void storeLanguageCode(const LanguageChoiceFiles& files, const std::string& code) {
  // A user's file that already holds a code wins, since it is read first; writing anywhere else
  // would not change what is read.
  if (codeIn(files.userFile)) {
    const std::string failure = writeCode(files.userFile, code);
    if (!failure.empty()) throw Phrased<EIniFileException>(Phrase(app_text::kCannotWriteFile).with("path", files.userFile).with("reason", failure));
    return;
  }
  if (files.programFileShared) {
    const std::string failure = files.userFile.empty() ? "the user has no home folder" : writeUserCode(files.userFile, code);
    if (!failure.empty()) throw Phrased<EIniFileException>(Phrase(app_text::kCannotKeepLanguage).with("reason", failure));
    return;
  }
  // Example: the program's file cannot be written but the user's can. No exception follows, and
  // the code lands in the user's file, which is read first from then on. If both writes fail, the
  // program file's reason is reported.
  const std::string failure = writeCode(files.programFile, code);
  if (failure.empty()) return;
  if (files.userFile.empty() || !writeUserCode(files.userFile, code).empty())
    throw Phrased<EIniFileException>(Phrase(app_text::kCannotWriteFile).with("path", files.programFile).with("reason", failure));
}

}  // namespace hl
