#pragma once
// Text channel lists: one integer per line; a value v below 1000 lights
// channel v, a value of 1000 or more darkens channel v - 1000. Line i of the
// file makes frame i, which shows the effect of lines 1..i.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/project.h"

namespace hl {

inline constexpr int kChannelListMaxLines = 1024;
inline constexpr int kChannelListLineLimit = 80;  // a line this long or longer ends the reading
inline constexpr int kDarkenOffset = 1000;
// The most bytes of a file that readChannelList can use: a byte-order mark,
// kChannelListMaxLines lines of the longest usable kind with their line
// ends, and one byte more. Any longer file reads the same from its first
// kChannelListReadBytes bytes: a line starting inside them shows there
// whether it is too long, and the byte past the last usable line shows
// that more lines follow.
inline constexpr int kChannelListReadBytes = 3 + kChannelListMaxLines * (kChannelListLineLimit + 1) + 1;

struct ChannelList {
  std::vector<std::string> lines;  // as read, without line ends, at most kChannelListMaxLines
  std::vector<int> values;         // one per line
  // Line number (from 1) of a line too long to read, which ended the reading.
  std::optional<int> longLine;
  // More lines followed the last one used.
  bool linesLeftOver = false;
};

// Splits the bytes into lines ending in a line feed (a carriage return before
// it is dropped, a last line needs no line feed), skipping a leading UTF-8
// byte-order mark.
ChannelList readChannelList(const std::vector<std::uint8_t>& bytes);

// A line's value: leading blanks skipped, an optional sign, then the digits
// up to the first other character; 0 without digits. Saturates instead of
// overflowing.
int channelListValue(const std::string& line);

// The lamp (from 0) a value lights or darkens, or nullopt when it names no
// channel of the store (0, 1000, below 1, above 2027).
struct ChannelEffect {
  int lamp = 0;
  bool light = true;
};
std::optional<ChannelEffect> channelEffectOf(int value);

struct ChannelListOutcome {
  int frames = 0;         // frames written, one per value
  int ignoredValues = 0;  // values that name no channel
};

// Writes frame i (from 0) of zone for each value i:
// the cells the values 1..i touched, in file order, light ones in colour,
// dark ones black. Cells no value touches are left as they are. With at
// least one value and unless keepFrameTimes (an overlay), the last frame's
// time value becomes 2.
ChannelListOutcome writeChannelList(Project& project, int zone, const std::vector<int>& values, CellColor colour,
                                    bool keepFrameTimes);

}  // namespace hl
