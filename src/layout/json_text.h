#pragma once
// Inside the layout library: JSON text read without exceptions. A document
// nested deeper than kMaxJsonDepth is refused before it is parsed, so that
// neither the parser nor a later rewrite of the document recurses without
// bound.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace hl {

// Objects keep their members in the order read, so a rewritten file reads as before.
using Json = nlohmann::ordered_json;

inline constexpr int kMaxJsonDepth = 64;

struct JsonRead {
  Json value;
  std::string problem;  // "" when value holds the document
};

JsonRead parseJsonText(std::string_view text);

// The document as text, two spaces per level, ending in a line feed.
std::string jsonText(const Json& value);

// A whole JSON object file of at most maxBytes; value is null when the file
// is missing (and missing is set), problem says what else went wrong.
struct JsonFile {
  bool missing = false;
  Json value;
  std::string problem;
};
JsonFile readJsonFile(const std::string& path, std::uint64_t maxBytes);

// Reads a JSON object file (missing: an empty object), lets change set its
// members, and writes it whole through a temporary file, keeping the members
// change leaves alone. A file that cannot be read as a JSON object is left as
// it is and the problem given. "" on success.
std::string rewriteJsonObjectFile(const std::string& path, std::uint64_t maxBytes,
                                  const std::function<void(Json& object)>& change);

}  // namespace hl
