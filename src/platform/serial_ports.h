#pragma once
// The serial ports of this machine: device paths ("/dev/ttyUSB0") with what
// a USB adapter says of itself. The list only names ports; the serial
// engine opens and drives them.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hl {

struct ListedPort {
  std::string path;
  std::string description;  // "PRODUCT (MAKER, VID:PID)" for a USB adapter; "" for none
  friend bool operator==(const ListedPort&, const ListedPort&) = default;
};

// What a USB adapter reports; a part it does not report is empty or nullopt.
struct UsbAdapterFacts {
  std::string product, maker;
  std::optional<int> vendorId, productId;
};

// "PRODUCT (MAKER, VID:PID)", leaving out what the adapter does not report:
// "USB2.0-Serial (QinHeng Electronics, 1a86:7523)", "(1a86:7523)", "".
std::string describeUsbAdapter(const UsbAdapterFacts& facts);

// Lists the serial ports; tests replace the system's with a recorded one.
class PortLister {
 public:
  virtual ~PortLister() = default;
  // Real serial devices only (USB adapters, on-board UARTs that exist),
  // sorted by path. Never throws: a listing that fails gives no ports.
  virtual std::vector<ListedPort> list() = 0;
};

// The system's ports, listed through libserialport.
std::unique_ptr<PortLister> makeSystemPortLister();

}  // namespace hl
