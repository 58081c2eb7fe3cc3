#pragma once
// Fixed limits of the project's index space. A zone's cells are addressed by
// lamp and frame, a frame's hold time by frame, both counted from 0.

namespace hl {

inline constexpr int kZoneSlots = 10;       // zones 0..9, shown as 1..10
inline constexpr int kStoreLamps = 1027;    // lamps 0..1026 of a zone: a file may hold more than a model drives
inline constexpr int kStoreFrames = 20498;  // frames 0..20497 of a zone
inline constexpr int kMaxFrames = 20001;    // frames a zone can hold at most
inline constexpr int kMaxLampCount = 1024;
inline constexpr int kDefaultTimeCount = 5;    // default times per zone

}  // namespace hl
