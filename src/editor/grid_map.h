#pragma once
// The pattern grid's layout over the model, in this one place: row 0 holds
// the frame numbers, rows 1 and 2 a frame's hold time value and unit, then
// one row per lamp; column 0 holds the row captions, column 1 is a spacer,
// then one column per frame. The model counts lamps and frames from 0; the
// user reads channels and frames from 1.
#include <algorithm>

#include "model/limits.h"
#include "model/project.h"
#include "model/types.h"

namespace hl {

inline constexpr int kTimeValueRow = 1;  // row 0: frame numbers
inline constexpr int kTimeUnitRow = 2;
inline constexpr int kFirstChannelRow = 3;
inline constexpr int kFirstFrameColumn = 2;  // columns 0..1: row captions, spacer

// One past the last grid row and column that show a stored cell.
inline constexpr int kGridRowLimit = kStoreLamps + kFirstChannelRow;
inline constexpr int kGridColumnLimit = kStoreFrames + kFirstFrameColumn;

// Lamps and frames (from 0) and their grid rows and columns.
constexpr int rowOfLamp(int lamp) { return lamp + kFirstChannelRow; }
constexpr int lampOfRow(int row) { return row - kFirstChannelRow; }
constexpr int columnOfFrameIndex(int frame) { return frame + kFirstFrameColumn; }
constexpr int frameIndexOfColumn(int column) { return column - kFirstFrameColumn; }

// Grid rows and columns of a zone of lampCount lamps and frameCount frames.
constexpr int gridRowsOf(int lampCount) { return lampCount + kFirstChannelRow; }
constexpr int gridColumnsOf(int frameCount) { return frameCount + kFirstFrameColumn; }

// Channels and frames as the grid numbers them for the user, from 1, and
// their grid rows and columns. Templates so that a number typed by the user
// can be carried in a wider type without overflow.
template <class N>
constexpr N rowOfChannel(N channel) {
  return channel + (kFirstChannelRow - 1);
}
template <class N>
constexpr N channelOfRow(N row) {
  return row - (kFirstChannelRow - 1);
}
template <class N>
constexpr N columnOfFrame(N frame) {
  return frame + (kFirstFrameColumn - 1);
}
template <class N>
constexpr N frameOfColumn(N column) {
  return column - (kFirstFrameColumn - 1);
}

// The grid's rows and its full-colour columns for the project's pattern.
inline int gridRows(const Project& project) { return gridRowsOf(project.pattern.lampCount); }
inline int frameColumns(const Project& project) { return gridColumnsOf(project.maxFrames); }

constexpr bool isLampRow(int row) { return row >= kFirstChannelRow && row < kGridRowLimit; }
constexpr bool isFrameColumn(int column) { return column >= kFirstFrameColumn && column < kGridColumnLimit; }

// The cells of a block of grid rows and columns (inclusive), with the header
// rows and columns and what lies past the store left out; empty when none.
struct CellRange {
  int lamp0 = 0, lamp1 = -1, frame0 = 0, frame1 = -1;
  bool empty() const { return lamp0 > lamp1 || frame0 > frame1; }
};
constexpr CellRange cellRangeOfBlock(int row0, int row1, int column0, int column1) {
  return {std::max(lampOfRow(row0), 0), std::min(lampOfRow(row1), kStoreLamps - 1),
          std::max(frameIndexOfColumn(column0), 0), std::min(frameIndexOfColumn(column1), kStoreFrames - 1)};
}

// A grid cell's colour and a grid column's hold time: a header cell shows
// none (0, kResetFrameTime) and takes no write.
inline CellColor gridCell(const Project& project, int zone, int row, int column) {
  return isLampRow(row) && isFrameColumn(column) ? project.cell(zone, lampOfRow(row), frameIndexOfColumn(column)) : 0;
}
inline void setGridCell(Project& project, int zone, int row, int column, CellColor value) {
  if (isLampRow(row) && isFrameColumn(column)) project.setCell(zone, lampOfRow(row), frameIndexOfColumn(column), value);
}
inline FrameTime gridFrameTime(const Project& project, int zone, int column) {
  return isFrameColumn(column) ? project.frameTime(zone, frameIndexOfColumn(column)) : kResetFrameTime;
}

}  // namespace hl
