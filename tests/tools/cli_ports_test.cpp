// hueloom-cli ports: one port a line, PATH<TAB>DESCRIPTION.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/commands.h"
#include "support/recorded_ports.h"

namespace hl::test {
namespace {

// Three recorded ports in this order: the first has an empty description, so its line still
// carries the tab straight before the newline, while kCh340 and kFtdi print their full
// descriptions.
TEST(CliPorts, PrintsEachPortWithItsDescriptionOrAnEmptyOne) {
  RecordedPorts ports;
  ports.now = {{"/dev/ttyS0", ""}, kCh340, kFtdi};
  std::ostringstream out;
  EXPECT_EQ(cli::printPorts(ports, out), 0);
  EXPECT_EQ(out.str(),
            "/dev/ttyS0\t\n"
            "/dev/ttyUSB0\tUSB2.0-Serial (QinHeng Electronics, 1a86:7523)\n"
            "/dev/ttyUSB1\tFT232R USB UART (FTDI, 0403:6001)\n");
  ports.now.clear();
  std::ostringstream none;
  EXPECT_EQ(cli::printPorts(ports, none), 0) << "no port is no failure";
  EXPECT_EQ(none.str(), "");
}

TEST(CliPorts, RunsOnThisMachineAndRefusesArguments) {
  std::ostringstream out, err;
  EXPECT_EQ(cli::runCommand({"ports"}, out, err), 0);
  EXPECT_EQ(err.str(), "");
  std::istringstream lines(out.str());
  // This machine's ports are unknown, so only the shape is checked: every printed line holds a
  // tab, and no lines at all also passes.
  for (std::string line; std::getline(lines, line);) EXPECT_NE(line.find('\t'), std::string::npos) << line;
  std::ostringstream out2, err2;
  EXPECT_EQ(cli::runCommand({"ports", "/dev/ttyUSB0"}, out2, err2), 1);
  EXPECT_EQ(err2.str(), "hueloom-cli ports: unexpected argument '/dev/ttyUSB0'\n");
}

}  // namespace
}  // namespace hl::test
