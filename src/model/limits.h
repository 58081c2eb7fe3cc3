#pragma once
// Fixed limits of the project's index space. Cells and frame times are
// addressed with the pattern grid's own row and column numbers, header rows
// and columns included, so the first channel is row kFirstChannelRow and the
// first frame column kFirstFrameColumn.

namespace hl {

inline constexpr int kZoneSlots = 10;          // zones 0..9, shown as 1..10
inline constexpr int kStoreRows = 1030;        // grid rows 0..1029 per zone
inline constexpr int kStoreColumns = 20500;    // grid columns 0..20499 per zone
inline constexpr int kMaxFrameColumns = 20003; // grid columns incl. the two header columns
inline constexpr int kMaxLampCount = 1024;
inline constexpr int kDefaultTimeCount = 5;    // default times per zone

inline constexpr int kTimeValueRow = 1;        // row 0: frame numbers
inline constexpr int kTimeUnitRow = 2;
inline constexpr int kFirstChannelRow = 3;
inline constexpr int kFirstFrameColumn = 2;    // columns 0..1: row captions, spacer

// Channels and frames as the grid numbers them for the user, from 1, and
// their grid rows and columns. Templates so that a number typed by the user
// can be carried in a wider type without overflow.
template <class N>
constexpr N rowOfChannel(N channel) { return channel + (kFirstChannelRow - 1); }
template <class N>
constexpr N channelOfRow(N row) { return row - (kFirstChannelRow - 1); }
template <class N>
constexpr N columnOfFrame(N frame) { return frame + (kFirstFrameColumn - 1); }
template <class N>
constexpr N frameOfColumn(N column) { return column - (kFirstFrameColumn - 1); }

}  // namespace hl
