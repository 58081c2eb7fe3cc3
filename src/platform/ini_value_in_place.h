#pragma once
// Setting one value of an ini file without rewriting the rest: every other
// byte of the file stays as it was, whatever its encoding (UTF-8, GBK,
// Big5). Sections and keys are matched as TIniFile reads them: the first
// section of that name, without regard to case, and the first key of that
// name inside it.
#include <string>

namespace hl {

// The text with section/key set to value: the value on the key's line
// is replaced in place (line ending kept); a missing key is inserted right
// after the section's header line; a missing section is appended at the end.
// New lines use the text's own line ending ("\r\n" when it has none).
std::string withIniValue(const std::string& text, const std::string& section, const std::string& key,
                         const std::string& value);

// Reads path (a missing file counts as empty), sets the value and replaces
// the file through a ReplacingFileWriter. Gives "" on success or the
// system's reason; a file that exists but cannot be read is left untouched.
std::string writeIniValueInPlace(const std::string& path, const std::string& section, const std::string& key,
                                 const std::string& value);

}  // namespace hl
