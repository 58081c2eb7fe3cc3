// hueloom-cli address: reads or burns the controller's wireless address
// through the window's (hidden) address buttons.
#include <ostream>

#include "cli/commands.h"
#include "cli/headless_window.h"
#include "cli/options.h"
#include "link/settings_panels.h"

namespace hl::cli {
namespace {

constexpr const char* kHelp =
    "usage: hueloom-cli address --port DEVICE [--model N] read\n"
    "       hueloom-cli address --port DEVICE [--model N] burn A1.A2.A3.A4.A5\n"
    "\n"
    "Reads the controller's wireless address (printed as A1.A2.A3.A4.A5) or burns\n"
    "a new one (five bytes 0..255). --model is the controller model 0..15 (default\n"
    "0; see 'hueloom-cli models'): it decides how the commands are framed. Exits 0\n"
    "when the controller confirmed.\n";

struct AddressOptions {
  std::string port;
  int model = 0;
  Arguments rest;  // read, or burn and the address
};

// "" when the options are good, else what is wrong with them.
std::string parseOptions(const Arguments& args, AddressOptions& o) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a != "--port" && a != "--model") {
      o.rest.push_back(a);
      continue;
    }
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

}  // namespace

int addressCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (helpShown(args, kHelp, out)) return 0;
  const auto fail = [&](const std::string& problem) {
    err << "hueloom-cli address: " << problem << '\n';
    return 1;
  };
  AddressOptions o;
  if (const std::string problem = parseOptions(args, o); !problem.empty()) return fail(problem);
  const Arguments& rest = o.rest;
  const bool burn = !rest.empty() && rest[0] == "burn";
  if (!burn && (rest.size() != 1 || rest[0] != "read")) return fail("read, or burn A1.A2.A3.A4.A5 (try --help)");
  std::optional<WirelessAddress> address;
  if (burn) {
    if (rest.size() != 2) return fail("burn takes one address A1.A2.A3.A4.A5");
    address = addressOfDotted(rest[1]);
    if (!address) return fail("address '" + rest[1] + "' is not five whole numbers 0..255 joined by dots");
  }
  HeadlessWindow w(err);
  TForm2& f = *w.form;
  f.ComboBox6->userSelect(o.model);
  f.ComboBox5->setText(o.port);
  if (burn) {
    TComboBox* const boxes[] = {f.add1, f.add2, f.add3, f.add4, f.add5};
    for (std::size_t i = 0; i < address->size(); ++i) boxes[i]->setText(std::to_string((*address)[i]));
    f.Button2->click();
  } else {
    f.Button1->click();
  }
  runExchange(w.app, f, out);
  const std::string result = f.Label13->caption();
  if (f.link.lastOutcome != ExchangeOutcome::Ok) return fail(result);
  if (!burn) {
    std::array<std::string, 5> fields{f.add1->text(), f.add2->text(), f.add3->text(), f.add4->text(), f.add5->text()};
    std::size_t bad = 0;
    out << dottedAddress(*addressOfFields(fields, bad)) << '\n';
  }
  return 0;
}

}  // namespace hl::cli
