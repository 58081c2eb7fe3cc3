/*
 * Writes generated patterns into one zone of the project: colour gradients, brightness ramps, a
 * growing bar, and a copied stretch of one channel pasted back. Each writer first clips its moving
 * index against the store's lamp or frame limits with insideStore or the same arithmetic. Its loop
 * then visits only cells that exist. Request numbers stay 64-bit until after clipping, so the
 * casts to int for setCell and fillCells cannot wrap.
 */
#include "editor/generators.h"

#include <algorithm>

namespace hl {
namespace {

constexpr long long kLastLamp = kStoreLamps - 1;
constexpr long long kLastFrame = kStoreFrames - 1;

// The shift binds tighter than the mask, so this takes byte `byte` of the colour. Byte 0 is red, 1
// green and 2 blue.
int component(CellColor colour, int byte) { return colour >> (8 * byte) & 0xFF; }

bool isStoreLamp(long long lamp) { return lamp >= 0 && lamp <= kLastLamp; }

// The range of i = 0..count-1 for which base + i lies in 0..limit.
struct IndexRange {
  long long first, last;  // empty when first > last
};
// Solves 0 <= base + i <= limit for i within 0..count-1. For example, base -2, count 5, limit 9
// gives i = 2..4 (cells 0..2). Base 8 with the same count and limit gives i = 0..1. A base past
// the limit makes last smaller than first.
IndexRange insideStore(long long base, long long count, long long limit) {
  return {std::max(0LL, -base), std::min(count - 1, limit - base)};
}

}  // namespace

// Only bytes 0..2 are built, so byte 3 of the result is always 0. For example, red 0 to 255 over 4
// steps at i = 2 gives 0 + 2 * 63.75 = 127.5, which truncates to 127.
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
  // Rejecting steps below 1 here keeps gradientColour from dividing by zero or by a negative
  // count.
  if (r.steps < 1) return 0;
  const bool alongChannel = r.axis == GradientAxis::AlongChannel;
  // The fixed coordinate must lie in the store; the moving one is clipped.
  if (alongChannel ? !isStoreLamp(r.lamp) : (r.frame < 0 || r.frame > kLastFrame)) return 0;
  // Only the moving coordinate is clipped; step i keeps its own colour even when earlier steps
  // fall outside the store.
  const IndexRange range =
      alongChannel ? insideStore(r.frame, r.steps, kLastFrame) : insideStore(r.lamp, r.steps, kLastLamp);
  for (long long i = range.first; i <= range.last; ++i) {
    const CellColor colour = gradientColour(r.start, r.end, r.steps, i);
    if (alongChannel)
      project.setCell(zone, static_cast<int>(r.lamp), static_cast<int>(r.frame + i), colour);
    else
      project.setCell(zone, static_cast<int>(r.lamp + i), static_cast<int>(r.frame), colour);
  }
  // An empty range has last - first + 1 <= 0, hence the clamp.
  return std::max(0LL, range.last - range.first + 1);
}

// For example, step 100 with "+" gives 100, 200, 255 and stops. With "-" it gives 155, 55 and then
// zeros up to 256 levels.
std::vector<int> brightnessRamp(long long step, const std::string& direction) {
  const bool up = direction == "+", down = direction == "-";
  long long level = down ? 255 : 0;
  std::vector<int> levels;
  // This cap is what ends "-" and any other direction, since their level never reaches 255.
  while (levels.size() < 256) {
    if (up) level += step;
    if (down) level -= step;
    level = std::clamp(level, 0LL, 255LL);
    levels.push_back(static_cast<int>(level));
    if (level == 255) break;
  }
  return levels;
}

void writeBrightnessRamp(Project& project, int zone, long long lamp, long long frame, const std::vector<int>& levels) {
  if (!isStoreLamp(lamp)) return;
  // Level i goes to frame + i, so levels in front of frame 0 are dropped rather than shifted.
  const IndexRange range = insideStore(frame, static_cast<long long>(levels.size()), kLastFrame);
  for (long long i = range.first; i <= range.last; ++i)
    project.setCell(zone, static_cast<int>(lamp), static_cast<int>(frame + i), levels[static_cast<std::size_t>(i)]);
}

// For example, s 10, e 20, a 0, b 3 left to right lights lamps 0..0 through 0..3 in frames 10..13.
// Right to left, frames 20 down to 16 get tops -1 (dark), 0, 1, 2 and 3.
void writeRunningBar(Project& project, int zone, const RunningBarRequest& r) {
  const long long firstLamp = std::max(r.firstLamp, 0LL);
  // Lights lamps a..top of one frame.
  auto light = [&](long long frame, long long top) {
    const long long lastLamp = std::min(top, kLastLamp);
    // A top below the first lamp (negative in frame e, or a past b) leaves that frame untouched.
    if (firstLamp <= lastLamp)
      project.fillCells(zone, static_cast<int>(firstLamp), static_cast<int>(lastLamp), static_cast<int>(frame),
                        static_cast<int>(frame), r.colour);
  };
  if (!r.rightToLeft) {
    // The third bound stops where the top f - s would pass b.
    const long long to = std::min({r.lastFrame, kLastFrame, r.firstFrame + r.lastLamp});
    for (long long f = std::max(r.firstFrame, 0LL); f <= to; ++f) light(f, f - r.firstFrame);
  } else {
    const long long to = std::max({r.firstFrame, 0LL, r.lastFrame - r.lastLamp - 1});
    for (long long f = std::min(r.lastFrame, kLastFrame); f >= to; --f) light(f, r.lastFrame - f - 1);
  }
}

// The buffer is cleared first, so a range outside the store leaves it empty. A lamp outside the
// store still yields one zero per frame in range.
void copyChannelFrames(const Project& project, int zone, long long lamp, long long first, long long last,
                       CustomCopy& copy) {
  copy.cells.clear();
  const long long from = std::max(first, 0LL), to = std::min(last, kLastFrame);
  for (long long frame = from; frame <= to; ++frame)
    copy.cells.push_back(isStoreLamp(lamp) ? project.cell(zone, static_cast<int>(lamp), static_cast<int>(frame)) : 0);
}

long long pasteChannelFrames(Project& project, int zone, long long lamp, long long frame, long long count,
                             const CustomCopy& copy) {
  if (!isStoreLamp(lamp)) return 0;
  // A count of zero or below makes last negative, so nothing is written.
  const long long n = std::min(count, static_cast<long long>(copy.cells.size()));
  // Cell k always goes to frame + k. With frame -2 and 5 cells, cells 2..4 land in frames 0..2.
  const long long first = std::max(0LL, -frame);
  const long long last = std::min(n - 1, kLastFrame - frame);
  for (long long k = first; k <= last; ++k)
    project.setCell(zone, static_cast<int>(lamp), static_cast<int>(frame + k), copy.cells[static_cast<std::size_t>(k)]);
  return std::max(0LL, last - first + 1);
}

}  // namespace hl
