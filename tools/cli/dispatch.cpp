/*
 * Chooses a hueloom-cli command by the first argument and passes the remaining arguments, without
 * the name, to that command's function, returning its exit status unchanged. Help and usage are
 * handled here before any command is tried.
 */
#include <ostream>

#include "cli/commands.h"
#include "cli/options.h"

namespace hl::cli {
namespace {

// Printed to err with status 1 when there are no arguments, and to out with status 0 when help is
// asked for.
constexpr const char* kUsage =
    "usage: hueloom-cli COMMAND [ARGUMENTS]\n"
    "\n"
    "commands:\n"
    "  models    list the controller models with their limits\n"
    "  ports     list the serial ports, with what USB adapters report of themselves\n"
    "  info      describe each image of a pattern file\n"
    "  convert   convert a pattern file, frame file, text list, workbook or\n"
    "            picture to .Aled, .led or .ZKD\n"
    "  render    write a zone as an animated GIF, as the preview plays it\n"
    "  fseq      write a zone as a show sequence (.fseq), as the preview plays it\n"
    "  upload    send a pattern file to a controller on a serial port\n"
    "  triggers  send the trigger and power-on settings to a controller\n"
    "  zone-modes  send the zone-mode settings to a controller\n"
    "  address   read or burn a controller's wireless address\n"
    "  layout    print a lamp layout file, or write one for a matrix or from a\n"
    "            custom grid (.csv, .xmodel, ledmap .json)\n"
    "  effects   list the effects and their parameters\n"
    "  effect    bake an effect into a block of a zone of a pattern file\n"
    "  beats     print the tempo and the beat (or onset) times of a music track\n"
    "  frames-from-beats  set a zone's hold times so that its frames end on\n"
    "            a music track's beats\n"
    "\n"
    "hueloom-cli COMMAND --help shows the arguments of a command.\n";

}  // namespace

int runCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) {
    err << kUsage;
    return 1;
  }
  const std::string& command = args.front();
  // The command functions never see their own name, so their argument indices start at the first
  // real argument.
  const Arguments rest(args.begin() + 1, args.end());
  // A help option or the word "help" in the command's place wins over every command name.
  if (isHelpOption(command) || command == "help") {
    out << kUsage;
    return 0;
  }
  // Names are matched exactly and case-sensitively; convert also takes picture inputs, which it
  // routes on its own.
  if (command == "models") return modelsCommand(rest, out, err);
  if (command == "ports") return portsCommand(rest, out, err);
  if (command == "info") return infoCommand(rest, out, err);
  if (command == "convert") return convertCommand(rest, out, err);
  if (command == "upload") return uploadCommand(rest, out, err);
  if (command == "triggers") return triggersCommand(rest, out, err);
  if (command == "zone-modes") return zoneModesCommand(rest, out, err);
  if (command == "address") return addressCommand(rest, out, err);
  if (command == "render") return renderCommand(rest, out, err);
  if (command == "fseq") return fseqCommand(rest, out, err);
  if (command == "layout") return layoutCommand(rest, out, err);
  if (command == "effects") return effectsCommand(rest, out, err);
  if (command == "effect") return effectCommand(rest, out, err);
  if (command == "beats") return beatsCommand(rest, out, err);
  if (command == "frames-from-beats") return framesFromBeatsCommand(rest, out, err);
  // Any other first word is refused with status 1 and a hint to use --help.
  err << "hueloom-cli: unknown command '" << command << "' (try --help)\n";
  return 1;
}

}  // namespace hl::cli
