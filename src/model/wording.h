#pragma once
// Texts the program shows while it runs, named by id so that the window can
// show each in the interface language. An id is the text's key in
// Language.ini; its own text is the program's simplified Chinese wording,
// shown where the language file lacks the key and by the command line.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hl {

struct TextId {
  std::string_view key;  // "Msg.Something": the key in each section of Language.ini
  std::string_view own;  // the program's own wording
};

// A phrase: a text with its fields. Each {name} in the wording is replaced
// by the value of the field of that name, or by a nested phrase in the same
// language; a name with neither gives "".
struct Phrase {
  struct Nested;
  TextId id;
  std::vector<std::pair<std::string_view, std::string>> fields;
  std::vector<Nested> nested;

  Phrase(TextId text);  // NOLINT(google-explicit-constructor): an id is a phrase without fields
  Phrase& with(std::string_view name, std::string value);
  Phrase& with(std::string_view name, long long value) { return with(name, std::to_string(value)); }
  Phrase& withPhrase(std::string_view name, Phrase value);
};
struct Phrase::Nested {
  std::string_view name;
  Phrase phrase;
};

// The wording of text in one pass: a value that itself holds "{...}" is
// shown as it is. A "{" without its "}" stays.
std::string fillFields(std::string_view text, const std::vector<std::pair<std::string_view, std::string>>& fields);

// Where texts get their wording: the program's own, or a language's.
class Wordings {
 public:
  virtual ~Wordings() = default;
  virtual std::string wording(const TextId& id) const = 0;
  std::string text(const Phrase& phrase) const;
};

// The program's own wordings (simplified Chinese).
const Wordings& ownWordings();
// The own wording of a message: what the command line shows.
inline std::string ownText(const Phrase& phrase) { return ownWordings().text(phrase); }

// A text that is the same in every language (a number, a name, a device's
// own words): it has no key, so no language file changes it.
inline constexpr TextId kVerbatim{"", "{text}"};
inline Phrase verbatim(std::string text) { return Phrase(kVerbatim).with("text", std::move(text)); }

}  // namespace hl
