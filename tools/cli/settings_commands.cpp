// hueloom-cli triggers and zone-modes: the trigger and zone-mode panels'
// sends, through the same window and link as the program.
#include <ostream>

#include "app/controller_settings.h"
#include "cli/commands.h"
#include "cli/headless_window.h"
#include "cli/options.h"

namespace hl::cli {
namespace {

struct PanelCommand {
  const char* name;
  const char* help;
  std::vector<TComboBox*> (*lists)(TForm2&);
  TButton* TForm2::*send;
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

int runPanel(const PanelCommand& c, const Arguments& args, std::ostream& out, std::ostream& err) {
  if (helpShown(args, c.help, out)) return 0;
  const auto fail = [&](const std::string& problem) {
    err << "hueloom-cli " << c.name << ": " << problem << '\n';
    return 1;
  };
  if (args.size() < 2 || args[0] != "--port") return fail("--port DEVICE comes first (try --help)");
  const Arguments values(args.begin() + 2, args.end());
  HeadlessWindow w(err);
  const std::vector<TComboBox*> lists = c.lists(*w.form);
  if (values.size() != lists.size()) return fail("takes " + std::to_string(lists.size()) + " values (try --help)");
  // Refused before the port opens: only what the window's lists can select.
  for (std::size_t i = 0; i < lists.size(); ++i) {
    const auto index = integerIn(values[i], -1, lists[i]->itemCount() - 1);
    if (!index)
      return fail("value " + std::to_string(i + 1) + " ('" + values[i] + "') takes -1.." +
                  std::to_string(lists[i]->itemCount() - 1));
    lists[i]->setItemIndex(*index);
  }
  w.form->ComboBox5->setText(args[1]);
  w.form->ComboTrigger1Change(w.form.get());
  ((*w.form).*c.send)->click();
  runExchange(w.app, *w.form, out);
  if (w.form->link.lastOutcome == ExchangeOutcome::Ok) return 0;
  return fail(w.form->Label13->caption());
}

}  // namespace

int triggersCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
  return runPanel({"triggers", kTriggersHelp, triggerListsInFrameOrder, &TForm2::Button19}, args, out, err);
}

int zoneModesCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
  return runPanel({"zone-modes", kZoneModesHelp, zoneModeListsInFrameOrder, &TForm2::Button23}, args, out, err);
}

}  // namespace hl::cli
