#include "platform/ini_value_in_place.h"

#include <strings.h>

#include <string_view>

#include "platform/file_bytes.h"

namespace hl {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view trim(std::string_view s) {
  const auto first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

bool equalsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// The name of a section header line as TIniFile reads it: up to the first
// ']' (or the end), trimmed.
std::string_view sectionName(std::string_view trimmedLine) {
  const std::string_view inside = trimmedLine.substr(1);
  return trim(inside.substr(0, inside.find(']')));
}

std::string lineEndingOf(const std::string& text) {
  if (text.find("\r\n") != std::string::npos) return "\r\n";
  if (text.find('\n') != std::string::npos) return "\n";
  return "\r\n";
}

// One line of the text: [begin, end) without its '\n'; next is where the
// following line starts.
struct Line {
  std::size_t begin, end, next;
};

Line lineAt(const std::string& text, std::size_t begin) {
  const std::size_t newline = text.find('\n', begin);
  if (newline == std::string::npos) return {begin, text.size(), text.size()};
  return {begin, newline, newline + 1};
}

// Replaces the value of a "key=value" line: from after '=' and the
// blanks that follow it, to before the trailing blanks and '\r'.
void replaceValue(std::string& text, const Line& line, const std::string& value) {
  const std::size_t equals = text.find('=', line.begin);
  std::size_t from = equals + 1;
  while (from < line.end && (text[from] == ' ' || text[from] == '\t')) ++from;
  std::size_t to = line.end;
  while (to > from && kBlanks.find(text[to - 1]) != std::string_view::npos) --to;
  text.replace(from, to - from, value);
}

}  // namespace

std::string withIniValue(const std::string& text, const std::string& section, const std::string& key,
                         const std::string& value) {
  std::string result = text;
  const std::string eol = lineEndingOf(text);
  const std::size_t start = result.rfind(kByteOrderMark, 0) == 0 ? kByteOrderMark.size() : 0;
  bool inSection = false;
  std::size_t afterHeader = 0;
  for (std::size_t at = start; at < result.size();) {
    const Line line = lineAt(result, at);
    at = line.next;
    const std::string_view t = trim(std::string_view(result).substr(line.begin, line.end - line.begin));
    if (t.empty() || t.front() == ';') continue;
    if (t.front() == '[') {
      if (inSection) break;  // the first section of that name ends without the key
      inSection = equalsNoCase(sectionName(t), section);
      afterHeader = line.next;
      if (inSection && line.next == line.end) {  // the header ends the text without a line ending
        result += eol;
        afterHeader = result.size();
      }
      continue;
    }
    const auto equals = t.find('=');
    if (inSection && equals != std::string_view::npos && equalsNoCase(trim(t.substr(0, equals)), key)) {
      replaceValue(result, line, value);
      return result;
    }
  }
  const std::string entry = key + "=" + value + eol;
  if (inSection) return result.insert(afterHeader, entry);
  if (!result.empty() && result.back() != '\n') result += eol;
  return result + "[" + section + "]" + eol + entry;
}

std::string writeIniValueInPlace(const std::string& path, const std::string& section, const std::string& key,
                                 const std::string& value) {
  const FileRead read = readFileBytes(path);
  if (read.status == FileRead::Status::Failed) return read.reason;
  const std::string text(read.bytes.begin(), read.bytes.end());
  return replaceFileContent(path, withIniValue(text, section, key, value));
}

}  // namespace hl
