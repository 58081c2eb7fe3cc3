/*
 * Reads a text channel list into lines and their values, and writes those values into a zone one
 * frame per value. readChannelList cuts the bytes into lines and gives each line to
 * channelListValue. writeChannelList turns each value into a lamp and a light or dark state with
 * channelEffectOf. It carries the touched cells forward, so that later frames repeat earlier
 * changes.
 */
#include "formats/channel_list_import.h"

#include <cctype>
#include <climits>
#include <map>

namespace hl {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

ChannelList readChannelList(const std::vector<std::uint8_t>& bytes) {
  ChannelList list;
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // The mark is dropped only at the very start. Kept, its bytes are neither blank, sign nor digit,
  // so the first line would read as 0.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line with no line feed takes the rest of the text. A final line feed leaves the text
    // empty, so no empty line is added after it.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    ++lineNumber;
    // This is checked only once a further line has been cut. A file of exactly
    // kChannelListMaxLines lines therefore ends by running out of text and leaves linesLeftOver
    // false.
    if (static_cast<int>(list.lines.size()) == kChannelListMaxLines) {
      list.linesLeftOver = true;
      break;
    }
    // The long line and every line after it are dropped, so lines and values stay the same length.
    if (static_cast<int>(line.size()) >= kChannelListLineLimit) {
      list.longLine = lineNumber;
      break;
    }
    list.lines.emplace_back(line);
    list.values.push_back(channelListValue(list.lines.back()));
  }
  return list;
}

int channelListValue(const std::string& line) {
  std::size_t i = 0;
  while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
  bool negative = false;
  if (i < line.size() && (line[i] == '+' || line[i] == '-')) negative = line[i++] == '-';
  long long value = 0;
  for (; i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])); ++i)
    value = std::min<long long>(value * 10 + (line[i] - '0'), INT_MAX);
  return static_cast<int>(negative ? -value : value);
}

std::optional<ChannelEffect> channelEffectOf(int value) {
  const bool light = value < kDarkenOffset;
  // Widened before subtracting. For example, 1005 gives channel 5 darkened, which is lamp 4. Both
  // 1000 and negative values give a channel below 1 and so nullopt.
  const long long channel = light ? value : static_cast<long long>(value) - kDarkenOffset;
  if (channel < 1 || channel > kStoreLamps) return std::nullopt;
  return ChannelEffect{static_cast<int>(channel - 1), light};
}

ChannelListOutcome writeChannelList(Project& project, int zone, const std::vector<int>& values, CellColor colour,
                                    bool keepFrameTimes) {
  ChannelListOutcome outcome;
  // The cells touched so far by lamp; each frame repeats them all, so frame i
  // shows the effect of values 1..i.
  std::map<int, CellColor> touched;
  const int frames = static_cast<int>(std::min<std::size_t>(values.size(), kStoreFrames));
  for (int i = 0; i < frames; ++i) {
    if (const auto effect = channelEffectOf(values[static_cast<std::size_t>(i)]))
      touched[effect->lamp] = effect->light ? colour : 0;
    else
      ++outcome.ignoredValues;
    for (const auto& [lamp, cell] : touched) project.setCell(zone, lamp, i, cell);
  }
  outcome.frames = frames;
  // Only the last written frame gets the time value. Values past kStoreFrames were never written.
  if (frames > 0 && !keepFrameTimes) project.setFrameTimeValue(zone, frames - 1, 2);
  return outcome;
}

}  // namespace hl
