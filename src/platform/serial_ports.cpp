/*
 * Lists the machine's serial ports through libserialport and builds a readable description for USB
 * adapters from the product, maker and vendor and product ids the library reports. The listing
 * copies each name out before freeing the library's list, then sorts by path; describeUsbAdapter
 * is shared with callers that build facts themselves.
 */
#include "platform/serial_ports.h"

#include <libserialport.h>

#include <algorithm>
#include <cstdio>

namespace hl {
namespace {

std::string hex4(int value) {
  char text[8];
  // Masks to 16 bits and pads to four lower-case hex digits: 255 gives "00ff" and 0x12345 gives
  // "2345"; text has room for the four digits and the terminator.
  std::snprintf(text, sizeof text, "%04x", static_cast<unsigned>(value) & 0xFFFFu);
  return text;
}

std::string textOf(const char* reported) { return reported ? std::string(reported) : std::string(); }

UsbAdapterFacts usbFactsOf(sp_port* port) {
  UsbAdapterFacts facts{textOf(sp_get_port_usb_product(port)), textOf(sp_get_port_usb_manufacturer(port)), {}, {}};
  int vid = 0, pid = 0;
  // The ids stay nullopt when the library cannot report them.
  if (sp_get_port_usb_vid_pid(port, &vid, &pid) == SP_OK) {
    facts.vendorId = vid;
    facts.productId = pid;
  }
  return facts;
}

class SystemPortLister final : public PortLister {
 public:
  std::vector<ListedPort> list() override {
    std::vector<ListedPort> ports;
    sp_port** listed = nullptr;
    // A failed listing returns an empty list rather than an error.
    if (sp_list_ports(&listed) != SP_OK) return ports;
    for (sp_port** port = listed; *port; ++port) {
      const char* name = sp_get_port_name(*port);
      if (!name) continue;
      const bool usb = sp_get_port_transport(*port) == SP_TRANSPORT_USB;
      ports.push_back({name, usb ? describeUsbAdapter(usbFactsOf(*port)) : std::string()});
    }
    sp_free_port_list(listed);
    // Plain string order, so "/dev/ttyS10" sorts before "/dev/ttyS2".
    std::sort(ports.begin(), ports.end(), [](const ListedPort& a, const ListedPort& b) { return a.path < b.path; });
    return ports;
  }
};

}  // namespace

std::string describeUsbAdapter(const UsbAdapterFacts& facts) {
  std::vector<std::string> inBrackets;
  if (!facts.maker.empty()) inBrackets.push_back(facts.maker);
  // The ids appear only as a pair; one without the other is left out.
  if (facts.vendorId && facts.productId) inBrackets.push_back(hex4(*facts.vendorId) + ":" + hex4(*facts.productId));
  std::string text = facts.product;
  if (inBrackets.empty()) return text;
  // Example: product "" with maker "M" and ids 255 and 1 gives "(M, 00ff:0001)".
  if (!text.empty()) text += ' ';
  text += '(' + inBrackets.front();
  for (std::size_t i = 1; i < inBrackets.size(); ++i) text += ", " + inBrackets[i];
  return text + ')';
}

std::unique_ptr<PortLister> makeSystemPortLister() { return std::make_unique<SystemPortLister>(); }

}  // namespace hl
