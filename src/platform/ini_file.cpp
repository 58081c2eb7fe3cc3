/*
 * Reads an ini file into memory as ordered sections of ordered key/value entries, and writes it
 * back whole. reload decodes the bytes to UTF-8 and parses the lines. Reads search the sections,
 * the first match wins, and letter case is ignored. Each write edits the sections and then calls
 * the virtual written hook, which decides whether save runs now. save rebuilds the text from the
 * sections alone, so comment lines and the file's original encoding are not kept.
 */
#include "platform/ini_file.h"

#include <iconv.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <strings.h>

#include "platform/errors.h"
#include "platform/file_bytes.h"

namespace hl {
namespace {

bool equalsNoCase(const std::string& a, const std::string& b) {
  // Lengths are compared first because strncasecmp alone would accept a prefix: "Key" matches
  // "KEY" but not "Keys".
  return a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

std::string trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

bool isValidUtf8(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const int follow = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    // follow is the number of continuation bytes the lead byte announces, or -1 for a byte that
    // cannot start a character. The check fails when those bytes would run past the end: at index
    // 8 of 9 bytes, a follow of 1 needs index 9. The added (follow == 0) keeps an ASCII byte from
    // ever failing it.
    if (follow < 0 || i + follow >= s.size() + (follow == 0)) return false;
    for (int k = 1; k <= follow; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += follow + 1;
  }
  return true;
}

bool convert(const std::string& bytes, const char* from, std::string& out) {
  iconv_t cd = iconv_open("UTF-8", from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  // Each character takes at least one input byte and gives at most four UTF-8 bytes, so this
  // buffer is large enough for a single iconv call.
  std::string result(bytes.size() * 4 + 4, '\0');
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  char* dst = result.data();
  std::size_t outLeft = result.size();
  const std::size_t rc = iconv(cd, &in, &inLeft, &dst, &outLeft);
  iconv_close(cd);
  // An error or unconsumed input means the bytes are not in that encoding; out is then left
  // untouched.
  if (rc == static_cast<std::size_t>(-1) || inLeft != 0) return false;
  result.resize(result.size() - outLeft);
  out = std::move(result);
  return true;
}

// Characters that Chinese interface text hardly ever holds but that Big5
// bytes read as GB18030 (or GBK bytes read as Big5) often give: Greek,
// Cyrillic, box drawing, kana, bopomofo, private use, small and vertical forms.
bool unlikelyInChineseText(char32_t c) {
  return (c >= 0x0370 && c <= 0x04FF) || (c >= 0x2500 && c <= 0x257F) || (c >= 0x3040 && c <= 0x30FF) ||
         (c >= 0x3100 && c <= 0x312F) || (c >= 0xE000 && c <= 0xF8FF) || (c >= 0xFE10 && c <= 0xFE6F) ||
         c == 0xFFFD;
}

int unlikelyCharacters(const std::string& utf8) {
  int count = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    // The text comes from iconv, so the lead byte alone gives the length. The mask keeps the
    // lead's payload bits: 0xE4 has length 3 and mask 0x0F, giving 4, and each continuation byte
    // then adds six bits.
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length && i + k < utf8.size(); ++k) c = (c << 6) | (utf8[i + k] & 0x3F);
    if (unlikelyInChineseText(c)) ++count;
    i += length;
  }
  return count;
}

}  // namespace

std::string decodeChineseText(const std::string& bytes) {
  std::string text = bytes;
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  if (isValidUtf8(text)) return text;
  // Nearly every Big5 byte pair is a valid GB18030 pair too, so both readings
  // are made and the one with fewer unlikely characters wins; a tie goes to
  // GB18030, the code page of a simplified-Chinese desktop.
  std::string gb, big5;
  const bool isGb = convert(text, "GB18030", gb);
  const bool isBig5 = convert(text, "BIG5", big5);
  if (isGb && isBig5) return unlikelyCharacters(big5) < unlikelyCharacters(gb) ? big5 : gb;
  if (isGb) return gb;
  if (isBig5) return big5;
  return text;
}

TIniFile::TIniFile(std::string path) : path_(std::move(path)) { reload(); }

void TIniFile::reload() {
  sections_.clear();
  // Clearing first means a missing file reads as empty, so every read gives its default.
  std::ifstream in(path_, std::ios::binary);
  if (!in) return;
  std::stringstream raw;
  raw << in.rdbuf();
  std::istringstream lines(decodeChineseText(raw.str()));
  std::string line;
  while (std::getline(lines, line)) {
    const std::string t = trim(line);
    if (t.empty() || t[0] == ';') continue;
    if (t.front() == '[') {
      const auto close = t.find(']');
      // A header without ']' takes the rest of the line, so "[ Main ]" and "[Main" both give
      // "Main". A repeated header makes a second section that findSection never returns.
      sections_.push_back({trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1)), {}});
      continue;
    }
    const auto eq = t.find('=');
    // Key lines before the first header have no section to go into and are dropped.
    if (eq == std::string::npos || sections_.empty()) continue;
    // Only the first '=' splits the line: "a=b=c" gives key "a" and value "b=c".
    sections_.back().entries.push_back({trim(t.substr(0, eq)), trim(t.substr(eq + 1))});
  }
}

const TIniFile::Section* TIniFile::findSection(const std::string& name) const {
  for (const Section& s : sections_)
    if (equalsNoCase(s.name, name)) return &s;
  return nullptr;
}

bool TIniFile::SectionExists(const std::string& section) const { return findSection(section) != nullptr; }

bool TIniFile::ValueExists(const std::string& section, const std::string& key) const {
  if (const Section* s = findSection(section))
    for (const Entry& e : s->entries)
      if (equalsNoCase(e.key, key)) return true;
  return false;
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key, const std::string& fallback) const {
  if (const Section* s = findSection(section))
    for (const Entry& e : s->entries)
      if (equalsNoCase(e.key, key)) return e.value;
  return fallback;
}

int TIniFile::ReadInteger(const std::string& section, const std::string& key, int fallback) const {
  return StrToIntDef(ReadString(section, key, ""), fallback);
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  // A new section keeps the caller's spelling of its name; an existing key keeps its own spelling,
  // and only its value changes.
  Section* target = const_cast<Section*>(findSection(section));
  if (!target) {
    sections_.push_back({section, {}});
    target = &sections_.back();
  }
  bool found = false;
  for (Entry& e : target->entries)
    if (equalsNoCase(e.key, key)) {
      e.value = value;
      found = true;
      break;
    }
  if (!found) target->entries.push_back({key, value});
  // A TIniFile saves the whole file here; a TMemIniFile waits for UpdateFile.
  written();
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
  WriteString(section, key, std::to_string(value));
}

void TIniFile::save() const {
  std::ostringstream text;
  for (std::size_t i = 0; i < sections_.size(); ++i) {
    // A blank line separates sections, and every line ends in "\r\n" whatever the file used
    // before.
    if (i) text << "\r\n";
    text << '[' << sections_[i].name << "]\r\n";
    for (const Entry& e : sections_[i].entries) text << e.key << '=' << e.value << "\r\n";
  }
  if (!replaceFileContent(path_, text.str()).empty()) throw EIniFileException("Unable to write to " + path_);
}

}  // namespace hl
