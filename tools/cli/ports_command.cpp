// hueloom-cli ports: the serial ports of this machine, one a line.
#include <ostream>

#include "cli/commands.h"
#include "cli/options.h"
#include "platform/serial_ports.h"

namespace hl::cli {
namespace {

// Printed when the first argument asks for help. Any other argument is refused.
constexpr const char* kHelp =
    "usage: hueloom-cli ports\n"
    "\n"
    "Prints the serial ports of this machine, one a line, tab-separated: the\n"
    "device path to give upload, triggers, zone-modes and address, then what a\n"
    "USB adapter reports of itself as PRODUCT (MAKER, VID:PID), leaving out\n"
    "what it does not report (empty for a port that reports nothing).\n"
    "Prints nothing, and succeeds, when there is no port. Pseudo-terminals are\n"
    "never listed; give their path as it is.\n";

}  // namespace

// One line per listed port, path and description separated by a tab. An empty list prints nothing,
// and the result is always 0.
int printPorts(PortLister& lister, std::ostream& out) {
  for (const ListedPort& port : lister.list()) out << port.path << '\t' << port.description << '\n';
  return 0;
}

// Refuses any argument, then lists through the system's port lister.
int portsCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (helpShown(args, kHelp, out)) return 0;
  if (!args.empty()) {
    err << "hueloom-cli ports: unexpected argument '" << args[0] << "'\n";
    return 1;
  }
  return printPorts(*makeSystemPortLister(), out);
}

}  // namespace hl::cli
