#include "formats/image_problem_text.h"

#include <array>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "formats/format_texts.h"

namespace hl {
namespace {

// The words of each problem. In the texts, {image} stands for the image
// phrase, {value} for the count found, {limit} for the store's limit and
// {zone} for the first target zone, numbered from 1. The English is the
// command-line tool's.
struct ProblemWording {
  ImageProblem::Kind kind;
  long long limit;
  TextId text;
  std::string_view english;
};

constexpr std::array<ProblemWording, 5> kWordings = {{
    {ImageProblem::Kind::EndsInsideImage, 0, format_text::kEndsInsideImage,
     "the file ends inside {image}, {value} bytes short"},
    {ImageProblem::Kind::TooManyRows, kStoreLamps, format_text::kTooManyRows,
     "{image} needs {value} rows, more than the {limit} a zone holds"},
    {ImageProblem::Kind::TooManyFrames, kStoreFrames, format_text::kTooManyFrames,
     "{image} has {value} frames, more than the {limit} a zone holds"},
    {ImageProblem::Kind::TooFewImages, 0, format_text::kTooFewImages,
     "an all-zones file needs 10 images, this one has {value}"},
    {ImageProblem::Kind::ZoneOutOfRange, 0, format_text::kZoneOutOfRange, "the images do not fit after zone {zone}"},
}};

constexpr TextId kEnglishImageAt{"", "image {number} (at byte {offset})"};
constexpr TextId kEnglishBadFormat{"", "not a pattern file"};

Phrase phraseOf(const ImageProblem& p, bool english) {
  for (const ProblemWording& wording : kWordings) {
    if (wording.kind != p.kind) continue;
    Phrase image(english ? kEnglishImageAt : format_text::kImageAt);
    image.with("number", p.image + 1).with("offset", static_cast<long long>(p.offset));
    return Phrase(english ? TextId{"", wording.english} : wording.text)
        .withPhrase("image", image)
        .with("value", p.value)
        .with("limit", wording.limit)
        .with("zone", p.value + 1);
  }
  return english ? kEnglishBadFormat : format_text::kBadPatternFormat;
}

}  // namespace

Phrase problemPhrase(const ImageProblem& problem) { return phraseOf(problem, false); }
std::string describeProblem(const ImageProblem& problem) { return ownText(problemPhrase(problem)); }
std::string describeProblemEnglish(const ImageProblem& problem) { return ownText(phraseOf(problem, true)); }

}  // namespace hl
