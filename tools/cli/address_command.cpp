// hueloom-cli address: reads or burns the controller's wireless address
// through the same exchange as the window's address buttons.
#include <ostream>

#include "cli/commands.h"
#include "cli/exchange_run.h"
#include "cli/options.h"
#include "link/settings_panels.h"
#include "model/controller_profiles.h"

namespace hl::cli {
namespace {

// Shown by helpShown when the arguments ask for it; the command then returns 0 without parsing
// further or opening the port.
constexpr const char* kHelp =
    "usage: hueloom-cli address --port DEVICE [--model N] read\n"
    "       hueloom-cli address --port DEVICE [--model N] burn A1.A2.A3.A4.A5\n"
    "\n"
    "Reads the controller's wireless address (printed as A1.A2.A3.A4.A5) or burns\n"
    "a new one (five bytes 0..255). --model is the controller model 0..15 (default\n"
    "0; see 'hueloom-cli models'): it decides how the commands are framed. Exits 0\n"
    "when the controller confirmed.\n";

// Filled by parseOptions: model stays 0 unless --model is given, and rest keeps every other
// argument in its order for takeRequest.
struct AddressOptions {
  std::string port;
  int model = 0;
  Arguments rest;  // read, or burn and the address
};

// "" when the options are good, else what is wrong with them.
std::string parseOptions(const Arguments& args, AddressOptions& o) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Any argument other than the two options, including an unknown "--x", goes to rest, where
    // takeRequest refuses it as not read or burn.
    if (a != "--port" && a != "--model") {
      o.rest.push_back(a);
      continue;
    }
    // An option given last with no value is refused, e.g. "read --port" gives "--port needs a
    // value".
    if (i + 1 >= args.size()) return a + " needs a value (try --help)";
    const std::string& value = args[++i];
    if (a == "--port") {
      o.port = value;
    } else if (const auto model = integerIn(value, 0, kModelCount - 1)) {
      o.model = *model;
    } else {
      return "--model takes 0.." + std::to_string(kModelCount - 1);
    }
  }
  if (o.port.empty()) return "--port DEVICE read|burn ADDRESS (try --help)";
  return "";
}

// The address request of read or burn ADDRESS; "" or the problem.
std::string takeRequest(const Arguments& rest, AddressRequest& request) {
  // Only the first word chooses: {"read"} reads, {"burn", "1.2.3.4.5"} burns, while {"read", "x"}
  // or {} is refused.
  const bool burn = !rest.empty() && rest[0] == "burn";
  if (!burn && (rest.size() != 1 || rest[0] != "read")) return "read, or burn A1.A2.A3.A4.A5 (try --help)";
  if (!burn) return "";
  if (rest.size() != 2) return "burn takes one address A1.A2.A3.A4.A5";
  // An address that does not parse leaves burn empty, which is caught on the next line; an empty
  // burn is what marks the request as a read.
  request.burn = addressOfDotted(rest[1]);
  if (!request.burn) return "address '" + rest[1] + "' is not five whole numbers 0..255 joined by dots";
  return "";
}

}  // namespace

int addressCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (helpShown(args, kHelp, out)) return 0;
  const auto fail = [&](const std::string& problem) {
    err << "hueloom-cli address: " << problem << '\n';
    return 1;
  };
  AddressOptions o;
  if (const std::string problem = parseOptions(args, o); !problem.empty()) return fail(problem);
  AddressRequest request;
  if (const std::string problem = takeRequest(o.rest, request); !problem.empty()) return fail(problem);
  request.target = targetOf(o.port, o.model);
  // Whether to print an address afterwards is decided from the request before the exchange runs.
  const bool reading = !request.burn;
  ExchangeRun run(out, err);
  run.exchange.exchangeAddress(request);
  // A nonzero status from finish is returned as it is, with no message from this command.
  if (const int status = run.finish("address"); status != 0) return status;
  if (reading) {
    // A confirmed read must still have left an address with the listener; without one the command
    // fails.
    if (!run.listener.address()) return fail("the controller sent no address");
    out << dottedAddress(*run.listener.address()) << '\n';
  }
  return 0;
}

}  // namespace hl::cli
