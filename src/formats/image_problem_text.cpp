#include "formats/image_problem_text.h"

#include <array>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace hl {
namespace {

// The words of each problem in both languages. In the texts, {image} stands
// for the image phrase below, {value} for the count found, {limit} for the
// store's limit and {zone} for the first target zone, numbered from 1.
struct ProblemWording {
  ImageProblem::Kind kind;
  long long limit;
  std::string_view chinese;
  std::string_view english;
};

constexpr std::array<ProblemWording, 5> kWordings = {{
    {ImageProblem::Kind::EndsInsideImage, 0, "文件在{image}中途结束，缺少{value}字节。",
     "the file ends inside {image}, {value} bytes short"},
    {ImageProblem::Kind::TooManyRows, kStoreRows - kFirstChannelRow, "{image}需要{value}行，超出最多{limit}行。",
     "{image} needs {value} rows, more than the {limit} a zone holds"},
    {ImageProblem::Kind::TooManyFrames, kStoreColumns - kFirstFrameColumn, "{image}有{value}帧，超出最多{limit}帧。",
     "{image} has {value} frames, more than the {limit} a zone holds"},
    {ImageProblem::Kind::TooFewImages, 0, "全区花样文件应有10个花样，文件只有{value}个。",
     "an all-zones file needs 10 images, this one has {value}"},
    {ImageProblem::Kind::ZoneOutOfRange, 0, "分区{zone}之后放不下文件的花样。", "the images do not fit after zone {zone}"},
}};

struct Language {
  std::string_view ProblemWording::*text;
  std::string_view image;     // {number} from 1 and the {offset} it starts at
  std::string_view fallback;  // a kind the table does not know
};
constexpr Language kChinese{&ProblemWording::chinese, "第{number}个花样（第{offset}字节起）", "文件格式不对。"};
constexpr Language kEnglish{&ProblemWording::english, "image {number} (at byte {offset})", "not a pattern file"};

// The text with each {name} of fields replaced by its value.
std::string filledIn(std::string_view text, std::initializer_list<std::pair<std::string_view, std::string>> fields) {
  std::string result;
  while (!text.empty()) {
    const std::size_t open = text.find('{');
    const std::size_t close = text.find('}', open);
    if (open == std::string_view::npos || close == std::string_view::npos) break;
    result += text.substr(0, open);
    const std::string_view name = text.substr(open + 1, close - open - 1);
    for (const auto& [field, value] : fields)
      if (field == name) result += value;
    text.remove_prefix(close + 1);
  }
  result += text;
  return result;
}

std::string describe(const ImageProblem& p, const Language& language) {
  for (const ProblemWording& wording : kWordings) {
    if (wording.kind != p.kind) continue;
    const std::string image = filledIn(language.image, {{"number", std::to_string(p.image + 1)},
                                                        {"offset", std::to_string(p.offset)}});
    return filledIn(wording.*language.text, {{"image", image},
                                              {"value", std::to_string(p.value)},
                                              {"limit", std::to_string(wording.limit)},
                                              {"zone", std::to_string(p.value + 1)}});
  }
  return std::string(language.fallback);
}

}  // namespace

std::string describeProblem(const ImageProblem& problem) { return describe(problem, kChinese); }
std::string describeProblemEnglish(const ImageProblem& problem) { return describe(problem, kEnglish); }

}  // namespace hl
