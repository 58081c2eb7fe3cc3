#pragma once
// Where each lamp of a pattern sits: lamp j (counted from 0, the channel
// j + 1) at a spot in lamp pitches from the top-left, or nowhere (a lamp of
// the chain that is not placed). The preview panel, its playback, the
// animation export and the layouts all place lamps through this one type.
#include <optional>
#include <vector>

namespace hl {

struct LampSpot {
  int x = 0;
  int y = 0;
  bool operator==(const LampSpot&) const = default;
};

class LampGeometry {
 public:
  // Lamps in rows of perRow from the top-left, wrapping: lamp j at
  // (j % perRow, j / perRow). No lamp for a count or row width below 1.
  static LampGeometry rows(int lampCount, int perRow);
  // Lamp j at spots[j], or nowhere where it holds none. Spots have x and y
  // of 0 or more.
  static LampGeometry placed(std::vector<std::optional<LampSpot>> spots);

  int lampCount() const { return static_cast<int>(spots_.size()); }
  // The spot of lamp j; none outside 0..lampCount()-1 or for an unplaced lamp.
  std::optional<LampSpot> spot(int lamp) const;
  // The extent of the placed lamps: one more than the largest x and y.
  int columns() const { return columns_; }
  int rowCount() const { return rows_; }

 private:
  std::vector<std::optional<LampSpot>> spots_;
  int columns_ = 0;
  int rows_ = 0;
};

}  // namespace hl
