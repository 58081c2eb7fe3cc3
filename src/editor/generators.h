#pragma once
// Generators of the grid's menu: colour gradients, brightness ramps, the
// growing running bar and the step-and-repeat copy of a stretch of a channel.
// Lamps and frames are counted from 0 and come from typed numbers (64-bit,
// any sign); every loop runs only over the cells inside the store, so a huge
// or negative number costs nothing and writes nothing outside it.
#include <cstdint>
#include <string>
#include <vector>

#include "model/project.h"

namespace hl {

// --- Gradient ----------------------------------------------------------------

enum class GradientAxis { AlongChannel, AlongFrame };

struct GradientRequest {
  CellColor start = 0, end = 0;  // red in byte 0, green 1, blue 2
  long long steps = 0;           // n, at least 1
  long long lamp = 0;            // first lamp
  long long frame = 0;           // first frame
  GradientAxis axis = GradientAxis::AlongChannel;
};

// Colour of step i of n: per component start + i * (end - start) / n in
// single precision, truncated toward zero. The end colour itself is never
// reached.
CellColor gradientColour(CellColor start, CellColor end, long long steps, long long i);

// Writes the steps that fall inside the store; gives how many were written.
long long writeGradient(Project& project, int zone, const GradientRequest& request);

// --- Brightness ramp ---------------------------------------------------------

// Levels of a ramp by step: "+" rises from 0 and ends with the first 255,
// "-" falls from 255 to 0 and goes on with zeros; at most 256 levels. Any
// other direction writes 256 zeros.
std::vector<int> brightnessRamp(long long step, const std::string& direction);

// Writes the ramp to consecutive frames of lamp from frame on, inside the
// store.
void writeBrightnessRamp(Project& project, int zone, long long lamp, long long frame, const std::vector<int>& levels);

// --- Running bar -------------------------------------------------------------

struct RunningBarRequest {
  long long firstFrame = 0, lastFrame = 0;  // s, e
  long long firstLamp = 0, lastLamp = 0;    // a, b
  bool rightToLeft = false;
  CellColor colour = 0;
};

// Frames s..e only. Left to right, frame f lights lamps a..f - s while
// f - s <= b; right to left, frame f lights lamps a..e - f - 1 while
// e - f - 1 <= b (so frame e itself stays dark).
void writeRunningBar(Project& project, int zone, const RunningBarRequest& request);

// --- Custom copy -------------------------------------------------------------

// The frames copied from one channel, in frame order; its own buffer,
// separate from the block copy of the grid menu.
struct CustomCopy {
  std::vector<CellColor> cells;
};

// Copies frames first..last of lamp, the frames of the range inside the
// store's frames (a lamp outside the store copies as black).
void copyChannelFrames(const Project& project, int zone, long long lamp, long long first, long long last,
                       CustomCopy& copy);

// Writes at most count cells of the copy to lamp from frame on, only into
// the store; gives the number of cells written.
long long pasteChannelFrames(Project& project, int zone, long long lamp, long long frame, long long count,
                             const CustomCopy& copy);

}  // namespace hl
