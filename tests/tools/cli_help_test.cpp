// --help and -h of every command: the command's usage on out and status 0,
// and where each command looks for them.
#include <gtest/gtest.h>

#include <string>

#include "cli/commands.h"
#include "support/cli_run.h"

namespace hl::test {
namespace {

TEST(CliHelp, EachCommandShowsItsUsage) {
  const struct {
    cli::Arguments args;
    std::string usage;
  } cases[] = {
      {{"--help"}, "usage: hueloom-cli COMMAND"},
      {{"-h"}, "usage: hueloom-cli COMMAND"},
      {{"help"}, "usage: hueloom-cli COMMAND"},
      {{"models", "--help"}, "usage: hueloom-cli models\n"},
      {{"info", "-h"}, "usage: hueloom-cli info FILE\n"},
      {{"convert", "--help"}, "usage: hueloom-cli convert IN OUT"},
      {{"convert", "-h", "in.Aled"}, "usage: hueloom-cli convert IN OUT"},
      {{"convert", "in.png", "--help"}, "usage: hueloom-cli convert PICTURE OUT"},
      {{"convert", "in.gif", "out.Aled", "--zone", "2", "-h"}, "usage: hueloom-cli convert PICTURE OUT"},
      {{"render", "--help"}, "usage: hueloom-cli render FILE"},
      {{"fseq", "-h"}, "usage: hueloom-cli fseq FILE"},
      {{"upload", "-h"}, "usage: hueloom-cli upload --port"},
      {{"triggers", "--help"}, "usage: hueloom-cli triggers --port"},
      {{"zone-modes", "-h"}, "usage: hueloom-cli zone-modes --port"},
      {{"address", "--help"}, "usage: hueloom-cli address --port"},
  };
  for (const auto& c : cases) {
    const CliRun r = runCli(c.args);
    EXPECT_EQ(r.status, 0) << c.args[0] << ' ' << c.args.back();
    EXPECT_EQ(r.out.rfind(c.usage, 0), 0u) << c.args[0] << ' ' << c.args.back() << ":\n" << r.out;
    EXPECT_EQ(r.err, "");
  }
}

// A command whose first argument may be a file takes --help there only:
// later it is an option like any other, and its problem is told.
TEST(CliHelp, HelpAfterTheFirstArgumentIsNoHelpButForAPicture) {
  const struct {
    cli::Arguments args;
    std::string err;
  } cases[] = {
      {{"info", "in.Aled", "--help"}, "hueloom-cli info: expected one FILE (try --help)\n"},
      {{"convert", "in.Aled", "out.led", "--help"}, "hueloom-cli convert: --help needs a value\n"},
      {{"render", "in.Aled", "out.gif", "-h"}, "hueloom-cli render: expected FILE and OUT.gif (try --help)\n"},
  };
  for (const auto& c : cases) {
    const CliRun r = runCli(c.args);
    EXPECT_EQ(r.status, 1) << c.args[0];
    EXPECT_EQ(r.out, "") << c.args[0];
    EXPECT_EQ(r.err, c.err) << c.args[0];
  }
}

}  // namespace
}  // namespace hl::test
