/*
 * Turns phrases into shown text. Wordings::text asks a Wordings for the wording of a phrase's id,
 * turns each nested phrase into text with the same Wordings, and adds it as a field. fillFields
 * then replaces each {name} in one left-to-right pass. OwnWordings answers each id with its own
 * wording, and ownWordings hands out one shared instance of it.
 */
#include "model/wording.h"

namespace hl {
namespace {

class OwnWordings final : public Wordings {
 public:
  std::string wording(const TextId& id) const override { return std::string(id.own); }
};

}  // namespace

Phrase::Phrase(TextId text) : id(text) {}

Phrase& Phrase::with(std::string_view name, std::string value) {
  fields.emplace_back(name, std::move(value));
  return *this;
}

Phrase& Phrase::withPhrase(std::string_view name, Phrase value) {
  nested.push_back(Nested{name, std::move(value)});
  return *this;
}

std::string Wordings::text(const Phrase& phrase) const {
  if (phrase.nested.empty()) return fillFields(wording(phrase.id), phrase.fields);
  // This copy lets nested results be added without changing the phrase. Nested values come after
  // the plain fields, and fillFields takes the first match, so a plain field wins when the two
  // share a name.
  auto fields = phrase.fields;
  for (const Phrase::Nested& n : phrase.nested) fields.emplace_back(n.name, text(n.phrase));
  return fillFields(wording(phrase.id), fields);
}

std::string fillFields(std::string_view text, const std::vector<std::pair<std::string_view, std::string>>& fields) {
  std::string result;
  while (!text.empty()) {
    const std::size_t open = text.find('{');
    const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
    // With no '{', or no '}' after it, the rest of the text is appended unchanged below, lone '{'
    // included.
    if (close == std::string_view::npos) break;
    result += text.substr(0, open);
    const std::string_view name = text.substr(open + 1, close - open - 1);
    for (const auto& [field, value] : fields)
      if (field == name) {
        result += value;
        break;
      }
    // Scanning resumes after the '}', so a value's own braces are never read again; "a{x}b" with x
    // = "{y}" gives "a{y}b".
    text.remove_prefix(close + 1);
  }
  result += text;
  return result;
}

const Wordings& ownWordings() {
  static const OwnWordings own;
  return own;
}

}  // namespace hl
