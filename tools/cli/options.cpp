/*
 * Helpers every command shares for reading its command line: help detection, bounded integer
 * parsing, and splitting arguments into files and "--name value" options through a taker callback.
 * splitArguments runs first. takeInAndOut and the command's own checks then use its files and
 * first problem. Messages take fixed forms, so commands only prefix their name.
 */
#include "cli/options.h"

#include <algorithm>
#include <ostream>

#include "platform/errors.h"

namespace hl::cli {

bool isHelpOption(const std::string& arg) { return arg == "--help" || arg == "-h"; }

bool helpShown(const std::vector<std::string>& args, const char* help, std::ostream& out, HelpOption where) {
  // With First, an empty argument list never asks for help. Anywhere finds --help even after a
  // file name.
  const bool asked = where == HelpOption::First ? !args.empty() && isHelpOption(args[0])
                                                : std::any_of(args.begin(), args.end(), isHelpOption);
  if (asked) out << help;
  return asked;
}

// An EConvertError from StrToIntInRange becomes nullopt. Other exceptions pass through to the
// caller.
std::optional<int> integerIn(const std::string& text, int low, int high) {
  try {
    return StrToIntInRange(text, low, high);
  } catch (const EConvertError&) {
    return std::nullopt;
  }
}

SplitArguments splitArguments(const std::vector<std::string>& args, const std::vector<std::string>& flags,
                              const OptionTaker& take) {
  SplitArguments split;
  // Reading stops at the first problem, so later arguments are neither taken nor counted as files.
  for (std::size_t i = 0; i < args.size() && split.problem.empty(); ++i) {
    const std::string& arg = args[i];
    // Anything not starting with "--" is a file, including "-h" when help was not checked first.
    if (arg.rfind("--", 0) != 0) {
      split.files.push_back(arg);
    } else if (std::find(flags.begin(), flags.end(), arg) != flags.end()) {
      split.problem = take(arg, "");
    } else if (i + 1 == args.size()) {
      split.problem = arg + " needs a value";
    } else {
      // ++i consumes the value, which may itself start with "--", as in "--layout --x".
      split.problem = take(arg, args[++i]);
    }
  }
  return split;
}

std::string takeInAndOut(const SplitArguments& split, const std::string& names, std::string& in, std::string& out) {
  if (!split.problem.empty()) return split.problem;
  // The split's own problem is reported first. Exactly two files are required, no more and no
  // fewer.
  if (split.files.size() != 2) return "expected " + names + " (try --help)";
  in = split.files[0];
  out = split.files[1];
  return {};
}

std::string takeNumber(const std::string& name, const std::string& value, int low, int high,
                       std::optional<int>& into) {
  // On failure into becomes nullopt, so a bad repeated value clears an earlier good one.
  into = integerIn(value, low, high);
  if (into) return {};
  return name + " must be " + std::to_string(low) + " to " + std::to_string(high) + ", not '" + value + "'";
}

}  // namespace hl::cli
