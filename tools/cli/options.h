#pragma once
// Option values the commands share.
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "formats/image_layout.h"

namespace hl::cli {

// Where a command looks for --help or -h: as its first argument, or (for a
// command whose first argument is always a file) anywhere.
enum class HelpOption { First, Anywhere };

// True for the options that ask for help: --help and -h.
bool isHelpOption(const std::string& arg);

// Writes help to out and gives true when the arguments ask for it.
bool helpShown(const std::vector<std::string>& args, const char* help, std::ostream& out,
               HelpOption where = HelpOption::First);

// A whole number in [low, high] written as the window takes it (strict
// integer conversion), or nullopt.
std::optional<int> integerIn(const std::string& text, int low, int high);

// A command line read as its files and its "--name value" options; flags
// are the options that take no value (their value is given as ""). take
// gives "" or the problem in words, and the first problem ends the reading.
struct SplitArguments {
  std::vector<std::string> files;
  std::string problem;
};
using OptionTaker = std::function<std::string(const std::string& name, const std::string& value)>;
SplitArguments splitArguments(const std::vector<std::string>& args, const std::vector<std::string>& flags,
                              const OptionTaker& take);

// The two files of a command that reads one and writes another, after the
// split's own problem: "" or the problem ("expected <names> (try --help)").
std::string takeInAndOut(const SplitArguments& split, const std::string& names, std::string& in, std::string& out);

// Reads value as a whole number of [low, high] into into; gives "" or the
// problem ("--name must be low to high, not 'value'").
std::string takeNumber(const std::string& name, const std::string& value, int low, int high,
                       std::optional<int>& into);

// Colour orders are named as kColourOrders names them (colourOrderNamed,
// colourOrderNameList); the default is the window's, kDefaultColourOrder.

}  // namespace hl::cli
