// hueloom-cli address: reads or burns the controller's wireless address
// through the window's (hidden) address buttons.
#include <ostream>

#include "cli/commands.h"
#include "cli/headless_window.h"
#include "link/settings_panels.h"

namespace hl::cli {
namespace {

constexpr const char* kHelp =
    "usage: hueloom-cli address --port DEVICE read\n"
    "       hueloom-cli address --port DEVICE burn A1.A2.A3.A4.A5\n"
    "\n"
    "Reads the controller's wireless address (printed as A1.A2.A3.A4.A5) or burns\n"
    "a new one (five bytes 0..255). Exits 0 when the controller confirmed.\n";

}  // namespace

int addressCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    out << kHelp;
    return 0;
  }
  const auto fail = [&](const std::string& problem) {
    err << "hueloom-cli address: " << problem << '\n';
    return 1;
  };
  if (args.size() < 3 || args[0] != "--port") return fail("--port DEVICE read|burn ADDRESS (try --help)");
  const bool burn = args[2] == "burn";
  if (!burn && (args[2] != "read" || args.size() != 3)) return fail("read, or burn A1.A2.A3.A4.A5 (try --help)");
  std::optional<WirelessAddress> address;
  if (burn) {
    if (args.size() != 4) return fail("burn takes one address A1.A2.A3.A4.A5");
    address = addressOfDotted(args[3]);
    if (!address) return fail("address '" + args[3] + "' is not five whole numbers 0..255 joined by dots");
  }
  HeadlessWindow w(err);
  TForm2& f = *w.form;
  f.ComboBox5->setText(args[1]);
  if (burn) {
    TComboBox* const boxes[] = {f.add1, f.add2, f.add3, f.add4, f.add5};
    for (std::size_t i = 0; i < address->size(); ++i) boxes[i]->setText(std::to_string((*address)[i]));
    f.Button2->click();
  } else {
    f.Button1->click();
  }
  runExchange(w.app, f, out);
  const std::string result = f.Label13->caption();
  if (result != (burn ? ControllerLink::kAddressBurned : ControllerLink::kAddressRead)) return fail(result);
  if (!burn) {
    std::array<std::string, 5> fields{f.add1->text(), f.add2->text(), f.add3->text(), f.add4->text(), f.add5->text()};
    std::size_t bad = 0;
    out << dottedAddress(*addressOfFields(fields, bad)) << '\n';
  }
  return 0;
}

}  // namespace hl::cli
