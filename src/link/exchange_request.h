#pragma once
// What an exchange with the controller is asked to do: the port and how the
// controller frames its commands, then an upload of zones, a settings frame,
// or reading or burning the wireless address.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "link/frames.h"
#include "link/link_phase.h"
#include "model/types.h"

namespace hl {

// The controller an exchange talks to.
struct ExchangeTarget {
  std::string port;                          // device path
  FamilyMode familyMode = FamilyMode::Standard;  // how commands and data are framed
  int model = 0;                             // the model chosen; the controller may say it is another
};

// Hands out each zone's upload image a piece at a time, as its packets fall
// due. One zone is open at a time; the exchange ends it before the next.
class ZoneImageSource {
 public:
  virtual ~ZoneImageSource() = default;
  // Makes the zone's image ready; its length in bytes, or nullopt when it
  // cannot be made (the exchange then ends without sending).
  virtual std::optional<std::size_t> beginZone(int zone) = 0;
  // Bytes [offset, offset + out.size()) of the open zone's image, all
  // inside it.
  virtual void read(std::size_t offset, std::span<std::uint8_t> out) = 0;
  // The exchange is done with the open zone's image.
  virtual void endZone() = 0;
};

// A source that makes each zone's image whole, by the function given, and
// holds it until the zone ends.
class WholeImageSource final : public ZoneImageSource {
 public:
  using Maker = std::function<std::optional<std::vector<std::uint8_t>>(int zone)>;
  explicit WholeImageSource(Maker make) : make_(std::move(make)) {}
  std::optional<std::size_t> beginZone(int zone) override;
  void read(std::size_t offset, std::span<std::uint8_t> out) override;
  void endZone() override { image_.reset(); }

 private:
  Maker make_;
  std::optional<std::vector<std::uint8_t>> image_;
};

// Zones firstZone..lastZone, one after the other, in packets of blockSize bytes.
struct UploadRequest {
  ExchangeTarget target;
  int blockSize = 500;
  int firstZone = 0;
  int lastZone = 0;
  ZoneImageSource* images = nullptr;  // outlives the exchange's upload
};

// The values of a settings panel, in frame order from the first.
struct SettingsRequest {
  ExchangeTarget target;
  SettingsPanel panel = SettingsPanel::Trigger;
  std::vector<int> values;
};

// Reading the wireless address, or burning the one given.
struct AddressRequest {
  ExchangeTarget target;
  std::optional<WirelessAddress> burn;  // none: read
};

}  // namespace hl
