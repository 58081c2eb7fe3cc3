// The serial ports: what a USB adapter's description says, and the system's
// listing as it stands on this machine.
#include <gtest/gtest.h>

#include "platform/serial_ports.h"

namespace hl::test {
namespace {

// Parts that are absent drop out along with their separators. The product comes first, then the
// manufacturer and a vendor:product pair of four lowercase hex digits share one pair of
// parentheses joined by ", ". The parentheses go when both are missing, and all-empty facts give
// "".
TEST(SerialPorts, AnAdaptersDescriptionLeavesOutWhatItDoesNotReport) {
  const struct {
    UsbAdapterFacts facts;
    std::string text;
  } cases[] = {
      {{"USB2.0-Serial", "QinHeng Electronics", 0x1a86, 0x7523}, "USB2.0-Serial (QinHeng Electronics, 1a86:7523)"},
      {{"", "", 0x0403, 0x6001}, "(0403:6001)"},
      {{"CP2102", "", 0x10c4, 0xea60}, "CP2102 (10c4:ea60)"},
      {{"CP2102", "Silicon Labs", std::nullopt, std::nullopt}, "CP2102 (Silicon Labs)"},
      {{"", "Silicon Labs", std::nullopt, std::nullopt}, "(Silicon Labs)"},
      {{"Only a product", "", std::nullopt, std::nullopt}, "Only a product"},
      {{}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(describeUsbAdapter(c.facts), c.text);
}

TEST(SerialPorts, TheSystemsListingNamesDevicesSortedByPath) {
  // This lists the real machine's ports, so the list may be empty. Only the "/dev/" prefix and
  // strictly increasing paths are required, and strict order also rules out duplicates.
  const std::vector<ListedPort> ports = makeSystemPortLister()->list();
  for (std::size_t i = 0; i < ports.size(); ++i) {
    EXPECT_EQ(ports[i].path.rfind("/dev/", 0), 0u) << ports[i].path;
    if (i > 0) {
      EXPECT_LT(ports[i - 1].path, ports[i].path);
    }
  }
}

}  // namespace
}  // namespace hl::test
