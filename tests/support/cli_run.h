#pragma once
// A hueloom-cli command run in the test's own process: its exit status and
// what it wrote to out and err.
#include <sstream>
#include <string>

#include "cli/commands.h"

namespace hl::test {

struct CliRun {
  int status;
  std::string out, err;
};

inline CliRun runCli(const cli::Arguments& args) {
  std::ostringstream out, err;
  const int status = cli::runCommand(args, out, err);
  return {status, out.str(), err.str()};
}

}  // namespace hl::test
