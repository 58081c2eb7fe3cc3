// hueloom-cli triggers and zone-modes: the trigger and zone-mode panels'
// sends, through the same exchange as the program.
#include <ostream>

#include "cli/commands.h"
#include "cli/exchange_run.h"
#include "cli/options.h"
#include "link/settings_panels.h"

namespace hl::cli {
namespace {

// Ties a command's name, used in its error prefix and passed to finish, to its help text and the
// settings panel whose frame it sends.
struct PanelCommand {
  const char* name;
  const char* help;
  SettingsPanel panel;
};

constexpr const char* kTriggersHelp =
    "usage: hueloom-cli triggers --port DEVICE BOOT C1 F1 A1 C2 F2 A2 C3 F3 A3\n"
    "\n"
    "Sends the trigger settings as the trigger panel's Send button does: the\n"
    "power-on action, then condition, function and after-trigger of inputs 1 to 3,\n"
    "each the index of the panel's list item (-1 for none). A push-button condition\n"
    "(3) sends its after-trigger as 0, as in the window. Exits 0 on \"Send OK !\".\n";

constexpr const char* kZoneModesHelp =
    "usage: hueloom-cli zone-modes --port DEVICE V1 ... V24\n"
    "\n"
    "Sends the zone-mode settings as the zone-mode panel's send button does: the\n"
    "zone of single-colour rows 1..8 and full-colour rows 1..4, then their programs,\n"
    "each the index of the panel's list item (-1 for none). Exits 0 on \"Send OK !\".\n";

// Shared body of both commands: help first, then a strict argument check, then one settings send
// whose outcome becomes the exit code; any problem found before the send prints on err and returns
// 1.
int runPanel(const PanelCommand& c, const Arguments& args, std::ostream& out, std::ostream& err) {
  if (helpShown(args, c.help, out)) return 0;
  const auto fail = [&](const std::string& problem) {
    err << "hueloom-cli " << c.name << ": " << problem << '\n';
    return 1;
  };
  // The device must be args[1], right after a literal --port in args[0], so in 'triggers --port
  // /dev/ttyUSB0 0 …' everything from args[2] on is a panel value.
  if (args.size() < 2 || args[0] != "--port") return fail("--port DEVICE comes first (try --help)");
  // Refused before the port opens: only what the panel's lists can select.
  std::vector<int> values;
  if (const std::string problem = settingsValueProblem(c.panel, {args.begin() + 2, args.end()}, values);
      !problem.empty())
    return fail(problem + " (try --help)");
  // Only the trigger panel gets the push-button rule, and only after validation, so the values
  // checked are the ones typed.
  if (c.panel == SettingsPanel::Trigger) values = withPushButtonRule(std::move(values));
  ExchangeRun run(out, err);
  // The settings frames are framed alike for every model.
  run.exchange.sendSettings({targetOf(args[1], 0), c.panel, values});
  return run.finish(c.name);
}

}  // namespace

// Both entry points differ only in the PanelCommand they pass to runPanel.
int triggersCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
  return runPanel({"triggers", kTriggersHelp, SettingsPanel::Trigger}, args, out, err);
}

int zoneModesCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
  return runPanel({"zone-modes", kZoneModesHelp, SettingsPanel::ZoneMode}, args, out, err);
}

}  // namespace hl::cli
