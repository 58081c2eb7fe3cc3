/*
 * Wraps nlohmann's ordered JSON for the layout library. parseJsonText screens the nesting depth
 * and then parses, turning the library's exceptions into a problem string. jsonText writes a
 * document in a fixed indented form. readJsonFile and rewriteJsonObjectFile join these to the file
 * helpers. The rewrite is read, change, write: a missing file starts as an empty object, and any
 * other read problem returns before change runs, so a file that cannot be read is never replaced.
 */
#include "layout/json_text.h"

#include <algorithm>

#include "platform/file_bytes.h"

namespace hl {
namespace {

// The deepest nesting of arrays and objects, counted outside strings.
int nestingDepth(std::string_view text) {
  // Brackets inside strings are skipped, and escapes are followed so that \" does not end a
  // string. For example, {"a":[[1]]} has depth 3. Unbalanced brackets only lower depth; the parser
  // itself refuses them.
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

JsonRead parseJsonText(std::string_view text) {
  JsonRead read;
  if (nestingDepth(text) > kMaxJsonDepth) {
    read.problem = "the JSON is nested more than " + std::to_string(kMaxJsonDepth) + " levels deep";
    return read;
  }
  // The parser's exceptions stay here: they are how it says where the text fails.
  try {
    read.value = Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& e) {
    // e.byte is the parser's position in the text where it failed.
    read.problem = "not valid JSON: byte " + std::to_string(e.byte) + " is unexpected";
  } catch (const Json::exception&) {
    read.problem = "not valid JSON";
  }
  return read;
}

namespace {

std::string scalarText(const Json& value) {
  // The replace handler writes invalid UTF-8 as a replacement character instead of throwing. Keys
  // are passed here too, so they come out quoted and escaped.
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool holdsOnlyScalars(const Json& array) {
  return std::none_of(array.begin(), array.end(), [](const Json& v) { return v.is_structured(); });
}

// Two spaces per level; an array of plain values (a grid's row, a map) on
// one line, so a grid reads as a grid. Depth is bounded by kMaxJsonDepth
// for parsed documents and by the schema for built ones.
void writeValue(const Json& value, int depth, std::string& out) {
  const std::string indent(static_cast<std::size_t>(2 * (depth + 1)), ' ');
  const std::string closingIndent(static_cast<std::size_t>(2 * depth), ' ');
  // An empty object or array fails both structured branches, and the scalar branch writes it as
  // "{}" or "[]".
  if (value.is_object() && !value.empty()) {
    out += "{\n";
    bool first = true;
    for (const auto& [key, member] : value.items()) {
      out += (first ? "" : ",\n") + indent + scalarText(key) + ": ";
      writeValue(member, depth + 1, out);
      first = false;
    }
    out += "\n" + closingIndent + "}";
  } else if (value.is_array() && !value.empty() && !holdsOnlyScalars(value)) {
    out += "[\n";
    for (std::size_t i = 0; i < value.size(); ++i) {
      out += (i ? ",\n" : "") + indent;
      writeValue(value[i], depth + 1, out);
    }
    out += "\n" + closingIndent + "]";
  } else if (value.is_array()) {
    out += "[";
    for (std::size_t i = 0; i < value.size(); ++i) out += (i ? ", " : "") + scalarText(value[i]);
    out += "]";
  } else {
    out += scalarText(value);
  }
}

}  // namespace

std::string jsonText(const Json& value) {
  std::string out;
  writeValue(value, 0, out);
  return out + "\n";
}

JsonFile readJsonFile(const std::string& path, std::uint64_t maxBytes) {
  JsonFile file;
  const FileRead read = readFileBytes(path, maxBytes);
  if (read.status == FileRead::Status::Missing) {
    file.missing = true;
    file.problem = read.reason;
  } else if (read.status == FileRead::Status::TooLarge) {
    file.problem = "the file is larger than " + std::to_string(maxBytes / 1024) + " KiB";
  } else if (read.status != FileRead::Status::Ok) {
    file.problem = read.reason;
  } else {
    JsonRead parsed = parseJsonText({reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()});
    file.value = std::move(parsed.value);
    file.problem = parsed.problem;
    // A valid document that is not an object counts as a problem, so callers can look up members
    // without checking the type.
    if (file.problem.empty() && !file.value.is_object()) file.problem = "the file's JSON is not an object";
  }
  return file;
}

std::string rewriteJsonObjectFile(const std::string& path, std::uint64_t maxBytes,
                                  const std::function<void(Json& object)>& change) {
  JsonFile file = readJsonFile(path, maxBytes);
  // A missing file starts as an empty object; any other problem stops here before change runs.
  if (file.missing) file.value = Json::object();
  else if (!file.problem.empty()) return path + " is left as it is: " + file.problem;
  change(file.value);
  return replaceFileContent(path, jsonText(file.value));
}

}  // namespace hl
