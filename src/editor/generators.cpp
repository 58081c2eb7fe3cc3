#include "editor/generators.h"

#include <algorithm>

namespace hl {
namespace {

constexpr long long kLastRow = kStoreRows - 1;
constexpr long long kLastColumn = kStoreColumns - 1;
constexpr long long kStoreFrameCount = kStoreColumns - kFirstFrameColumn;

int component(CellColor colour, int byte) { return colour >> (8 * byte) & 0xFF; }

// The range of i = 0..count-1 for which base + i lies in 0..limit.
struct IndexRange {
  long long first, last;  // empty when first > last
};
IndexRange insideStore(long long base, long long count, long long limit) {
  return {std::max(0LL, -base), std::min(count - 1, limit - base)};
}

}  // namespace

CellColor gradientColour(CellColor start, CellColor end, long long steps, long long i) {
  CellColor colour = 0;
  for (int byte = 0; byte < 3; ++byte) {
    const float from = static_cast<float>(component(start, byte));
    const float step = static_cast<float>(component(end, byte) - component(start, byte)) / static_cast<float>(steps);
    const float value = from + static_cast<float>(i) * step;
    colour |= static_cast<CellColor>(static_cast<int>(value)) << (8 * byte);
  }
  return colour;
}

long long writeGradient(Project& project, int zone, const GradientRequest& r) {
  if (r.steps < 1) return 0;
  const bool alongChannel = r.axis == GradientAxis::AlongChannel;
  const long long row = r.channel + 2, column = r.frame + 1;
  // The fixed coordinate must lie in the store; the moving one is clipped.
  if (alongChannel ? (row < 0 || row > kLastRow) : (column < 0 || column > kLastColumn)) return 0;
  const IndexRange range =
      alongChannel ? insideStore(column, r.steps, kLastColumn) : insideStore(row, r.steps, kLastRow);
  for (long long i = range.first; i <= range.last; ++i) {
    const CellColor colour = gradientColour(r.start, r.end, r.steps, i);
    if (alongChannel) project.setCell(zone, static_cast<int>(row), static_cast<int>(column + i), colour);
    else project.setCell(zone, static_cast<int>(row + i), static_cast<int>(column), colour);
  }
  return std::max(0LL, range.last - range.first + 1);
}

std::vector<int> brightnessRamp(long long step, const std::string& direction) {
  const bool up = direction == "+", down = direction == "-";
  long long level = down ? 255 : 0;
  std::vector<int> levels;
  while (levels.size() < 256) {
    if (up) level += step;
    if (down) level -= step;
    level = std::clamp(level, 0LL, 255LL);
    levels.push_back(static_cast<int>(level));
    if (level == 255) break;
  }
  return levels;
}

void writeBrightnessRamp(Project& project, int zone, int row, int column, const std::vector<int>& levels) {
  if (row < 0 || row > kLastRow) return;
  const IndexRange range = insideStore(column, static_cast<long long>(levels.size()), kLastColumn);
  for (long long i = range.first; i <= range.last; ++i)
    project.setCell(zone, row, static_cast<int>(column + i), levels[static_cast<std::size_t>(i)]);
}

void writeRunningBar(Project& project, int zone, const RunningBarRequest& r) {
  // Column c lights rows a + 2 .. top(c); top grows by one a column from 2
  // (column S left to right, column E + 1 right to left) and stops below b + 3.
  const long long firstRow = std::max(r.firstChannel + 2, 0LL);
  auto light = [&](long long column, long long top) {
    const long long lastRow = std::min(top, kLastRow);
    if (firstRow <= lastRow)
      project.fillCells(zone, static_cast<int>(firstRow), static_cast<int>(lastRow), static_cast<int>(column),
                        static_cast<int>(column), r.colour);
  };
  const long long barEnd = r.lastChannel + 3;  // the top stays below it
  if (!r.rightToLeft) {
    const long long from = std::max(r.firstFrame, 0LL);
    const long long to = std::min({r.lastFrame + 1, kLastColumn, r.firstFrame + barEnd - 3});
    for (long long c = from; c <= to; ++c) light(c, c - r.firstFrame + 2);
  } else {
    const long long from = std::min(r.lastFrame + 1, kLastColumn);
    const long long to = std::max({r.firstFrame + 1, 0LL, r.lastFrame + 1 - (barEnd - 3)});
    for (long long c = from; c >= to; --c) light(c, r.lastFrame + 1 - c + 2);
  }
}

void copyChannelFrames(const Project& project, int zone, long long channel, long long first, long long last,
                       CustomCopy& copy) {
  copy.cells.clear();
  const long long row = channel + 2;
  const long long from = std::max(first, 1LL), to = std::min(last, kStoreFrameCount);
  for (long long frame = from; frame <= to; ++frame)
    copy.cells.push_back(row >= 0 && row <= kLastRow
                             ? project.cell(zone, static_cast<int>(row), static_cast<int>(frame + 1))
                             : 0);
}

long long pasteChannelFrames(Project& project, int zone, long long row, long long column, long long count,
                             const CustomCopy& copy) {
  if (row < kFirstChannelRow || row > kLastRow) return 0;
  const long long n = std::min(count, static_cast<long long>(copy.cells.size()));
  const long long first = std::max(0LL, kFirstFrameColumn - column);
  const long long last = std::min(n - 1, kLastColumn - column);
  for (long long k = first; k <= last; ++k)
    project.setCell(zone, static_cast<int>(row), static_cast<int>(column + k), copy.cells[static_cast<std::size_t>(k)]);
  return std::max(0LL, last - first + 1);
}

}  // namespace hl
