#pragma once
// A recorded port listing in place of the system's: tests plug and pull
// adapters by changing `now` (the system's listing cannot be fed a fake
// device).
#include <algorithm>
#include <string>
#include <vector>

#include "platform/serial_ports.h"

namespace hl::test {

class RecordedPorts final : public PortLister {
 public:
  std::vector<ListedPort> list() override {
    ++listings;
    return now;
  }
  // Listed by path, as the system's listing is.
  void plug(const ListedPort& port) {
    now.push_back(port);
    std::sort(now.begin(), now.end(), [](const ListedPort& a, const ListedPort& b) { return a.path < b.path; });
  }
  void pull(const std::string& path) {
    std::erase_if(now, [&](const ListedPort& port) { return port.path == path; });
  }

  std::vector<ListedPort> now;
  int listings = 0;
};

// Two adapters as the system describes them.
inline const ListedPort kCh340{"/dev/ttyUSB0", "USB2.0-Serial (QinHeng Electronics, 1a86:7523)"};
inline const ListedPort kFtdi{"/dev/ttyUSB1", "FT232R USB UART (FTDI, 0403:6001)"};

}  // namespace hl::test
