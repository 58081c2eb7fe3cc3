// hueloom-cli layout: prints a layout file as a grid of lamp numbers, or
// writes one from a matrix's wiring or from another tool's custom grid.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/options.h"
#include "layout/custom_import.h"
#include "layout/layout_file.h"
#include "layout/printed_grid.h"

namespace hl::cli {
namespace {

// Printed whole by helpShown when the first argument is --help or -h. It is the only statement of
// the printed format, so it must stay in step with printLayout.
constexpr const char* kHelp =
    "usage: hueloom-cli layout FILE.layout.json\n"
    "       hueloom-cli layout --matrix W H [--start tl|tr|bl|br] [--columns] [--serpentine]\n"
    "                          [--strings S] -o OUT.layout.json\n"
    "       hueloom-cli layout --import FILE [--lamps N] -o OUT.layout.json\n"
    "\n"
    "Prints where each lamp hangs: a first line KIND LAMPS WIDTH HEIGHT (kind\n"
    "line, matrix, ring or custom), then HEIGHT lines of WIDTH cells separated by\n"
    "one space, each the lamp's number counted from 1 or '.' for an empty cell.\n"
    "A ring is drawn on the smallest grid that gives each lamp its own cell.\n"
    "\n"
    "  --matrix W H   a panel of W x H lamps (each 1-256, at most 1024 lamps)\n"
    "  --start C      the first lamp's corner: tl, tr, bl or br (default tl)\n"
    "  --columns      wired along columns instead of rows\n"
    "  --serpentine   every other row (column) runs back\n"
    "  --strings S    S strings, each wiring an equal band of rows (columns) from\n"
    "                 its own corner, bands top to bottom (left to right)\n"
    "  --import FILE  a custom grid: a .csv of lamp numbers (blank = empty), an\n"
    "                 .xmodel custom model, or a ledmap .json\n"
    "  --lamps N      the pattern's lamp count; a grid naming a higher lamp is\n"
    "                 refused (default: the highest lamp named)\n"
    "  -o OUT         the layout file to write; it is printed as above\n";

// Filled by parse and checked by combinationProblem before any of it is used. files holds the
// positional arguments: the one layout file to print, or W and H after --matrix.
struct Options {
  std::vector<std::string> files;
  std::string output;
  std::optional<std::string> import;
  bool matrix = false;
  MatrixPlan matrixPlan;
  std::optional<int> lamps, strings;
  // Set by any option other than --matrix, --import and --lamps, so combinationProblem can refuse
  // matrix-only options given without --matrix.
  bool matrixDetail = false;  // an option that only a matrix takes
};

// Matches the four names exactly. On any other value, into keeps its earlier corner and the
// message is returned.
std::string takeCorner(const std::string& value, Corner& into) {
  const std::pair<const char*, Corner> names[] = {
      {"tl", Corner::TopLeft}, {"tr", Corner::TopRight}, {"bl", Corner::BottomLeft}, {"br", Corner::BottomRight}};
  for (const auto& [name, corner] : names)
    if (value == name) {
      into = corner;
      return {};
    }
  return "--start must be tl, tr, bl or br, not '" + value + "'";
}

// Each option sets one field. Flags arrive with value "" from splitArguments and ignore it, and a
// repeated option overwrites the earlier one.
std::string takeOption(Options& options, const std::string& name, const std::string& value) {
  if (name == "--matrix") options.matrix = true;
  else if (name == "--columns") options.matrixPlan.wiring = Wiring::Columns;
  else if (name == "--serpentine") options.matrixPlan.serpentine = true;
  else if (name == "--start") return takeCorner(value, options.matrixPlan.start);
  else if (name == "--strings") return takeNumber(name, value, 1, kMaxGridSide, options.strings);
  else if (name == "--import") options.import = value;
  else if (name == "--lamps") return takeNumber(name, value, 1, kMaxLayoutLamps, options.lamps);
  else return "unknown option " + name;
  // The flags and --import report no problem of their own.
  return {};
}

// "-o OUT" is taken out first: the shared reader takes "--name value" only.
std::string parse(Arguments args, Options& options) {
  // Only the first -o or --output is removed. A later one is left for splitArguments: a later "-o"
  // counts as a file, and a later "--output" as an unknown option.
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "-o" && args[i] != "--output") continue;
    if (i + 1 == args.size()) return args[i] + " needs a value";
    options.output = args[i + 1];
    // args is a by-value parameter, so erasing the option and its value changes only this
    // function's copy.
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
    break;
  }
  const auto take = [&](const std::string& name, const std::string& value) {
    // For example "--start tl" sets matrixDetail, while "--lamps 50" does not.
    const bool matrixOnly = name != "--matrix" && name != "--import" && name != "--lamps";
    options.matrixDetail = options.matrixDetail || matrixOnly;
    return takeOption(options, name, value);
  };
  // --matrix is a flag here, so in "--matrix 8 4" the 8 and 4 become files and describedLayout
  // reads them as W and H.
  const SplitArguments split = splitArguments(args, {"--matrix", "--columns", "--serpentine"}, take);
  options.files = split.files;
  // The plan's own strings value is replaced only when --strings was given.
  if (options.strings) options.matrixPlan.strings = *options.strings;
  // After a problem, reading stopped at that argument, so options may be only partly filled.
  return split.problem;
}

int fail(std::ostream& err, const std::string& message) {
  err << "hueloom-cli layout: " << message << '\n';
  return 1;
}

// Writes the header line and then one line per grid row. Cells are joined by single spaces with
// none trailing, and a 0 cell prints as '.'. For example, a 2 x 1 grid holding lamp 1 and an empty
// cell prints "1 .".
void printLayout(const Layout& layout, std::ostream& out) {
  const PrintedGrid grid = printedGrid(layout);
  out << kindName(layout.plan()) << ' ' << layout.lampCount() << ' ' << grid.width << ' ' << grid.height << '\n';
  for (int row = 0; row < grid.height; ++row) {
    for (int column = 0; column < grid.width; ++column) {
      if (column) out << ' ';
      const int lamp = grid.at(column, row);
      if (lamp) out << lamp;
      else out << '.';
    }
    out << '\n';
  }
}

// The layout the options describe: a matrix or an imported grid.
LayoutResult describedLayout(const Options& options) {
  // When --lamps is absent, 0 is passed as the lamp count. Any problem is prefixed with the
  // imported file's path.
  if (options.import) {
    LayoutResult imported = importCustomLayout(*options.import, options.lamps.value_or(0));
    if (!imported.ok()) imported.problem = *options.import + ": " + imported.problem;
    return imported;
  }
  MatrixPlan plan = options.matrixPlan;
  // Dereferencing without a check relies on combinationProblem having seen exactly two files, each
  // an integer in range. Calling this without that check would dereference an empty optional.
  plan.width = *integerIn(options.files[0], 1, kMaxGridSide);
  plan.height = *integerIn(options.files[1], 1, kMaxGridSide);
  return buildLayout(plan);
}

// "" or what is wrong with the combination of options.
std::string combinationProblem(const Options& options) {
  // The checks run in this order and the first failing one is the message. For example, "--matrix
  // --import x" is reported as exclusion before any missing -o.
  if (options.matrix && options.import) return "--matrix and --import exclude each other";
  if (options.matrixDetail && !options.matrix) return "--start, --columns, --serpentine and --strings need --matrix";
  if (options.lamps && !options.import) return "--lamps needs --import";
  const bool writes = options.matrix || options.import;
  if (writes && options.output.empty()) return "-o OUT.layout.json is needed to write a layout";
  if (!writes && !options.output.empty()) return "-o needs --matrix or --import";
  if (options.matrix && options.files.size() != 2) return "--matrix takes W and H (try --help)";
  if (options.import && !options.files.empty()) return "unexpected argument '" + options.files[0] + "' (try --help)";
  if (!writes && options.files.size() != 1) return "expected FILE.layout.json (try --help)";
  // This runs only once the file count is known to be two, so each side's range is checked with
  // its text quoted.
  if (options.matrix)
    for (const std::string& side : options.files)
      if (!integerIn(side, 1, kMaxGridSide))
        return "--matrix W H must be 1 to " + std::to_string(kMaxGridSide) + ", not '" + side + "'";
  return {};
}

}  // namespace

// Parses, checks the combination, then either prints the named layout file or builds, writes and
// prints a new one. Gives 0 on success or 1 after one message on err.
int layoutCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (helpShown(args, kHelp, out)) return 0;
  Options options;
  if (auto problem = parse(args, options); !problem.empty()) return fail(err, problem);
  if (auto problem = combinationProblem(options); !problem.empty()) return fail(err, problem);

  // With neither --matrix nor --import, exactly one file is guaranteed and nothing is written.
  if (!options.matrix && !options.import) {
    const LayoutResult read = readLayoutFile(options.files[0]);
    if (!read.ok()) return fail(err, options.files[0] + ": " + read.problem);
    printLayout(*read.layout, out);
    return 0;
  }
  const LayoutResult described = describedLayout(options);
  if (!described.ok()) return fail(err, described.problem);
  // The layout printed is the one just built, not the file read back.
  if (auto problem = writeLayoutFile(options.output, *described.layout); !problem.empty())
    return fail(err, options.output + ": " + problem);
  printLayout(*described.layout, out);
  return 0;
}

}  // namespace hl::cli
