// hueloom-cli triggers, zone-modes and address against the simulated
// controller on a pseudo-terminal.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/commands.h"
#include "sim/pty_controller.h"

namespace hl::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct CliSettings : ::testing::Test {
  std::ostringstream out, err;

  // Builds COMMAND --port PORT followed by the values and runs it in-process; out and err belong
  // to the fixture, so text piles up over several calls in one test unless a case clears it.
  int run(const std::string& command, const std::string& port, const std::vector<std::string>& values) {
    cli::Arguments args{command, "--port", port};
    args.insert(args.end(), values.begin(), values.end());
    return cli::runCommand(args, out, err);
  }
};

TEST_F(CliSettings, TriggersSendsTheTenValuesInFrameOrderWithThePushButtonRule) {
  sim::PtyController controller;
  // Input 2 is a push button (condition 3): its after-trigger goes as 0.
  ASSERT_EQ(run("triggers", controller.devicePath(), {"1", "1", "2", "1", "3", "4", "2", "2", "5", "1"}), 0)
      << err.str();
  EXPECT_NE(out.str().find("Send OK !"), std::string::npos) << out.str();
  ASSERT_EQ(controller.settingsFrames().size(), 1u);
  // The frame is 0xAA, the value count 10 as two bytes, the ten values, then 0x55; the values go
  // out as given except the seventh, where 2 becomes 0.
  EXPECT_EQ(controller.settingsFrames()[0], (Bytes{0xAA, 0x00, 0x0A, 1, 1, 2, 1, 3, 4, 0, 2, 5, 1, 0x55}));
}

TEST_F(CliSettings, ZoneModesSendsTheTwentyFourValuesInFrameOrder) {
  sim::ControllerBehaviour zoneMode;
  // The simulated controller is set to answer the handshake with 0xE1 for this exchange.
  zoneMode.handshakeAnswer = 0xE1;
  sim::PtyController controller(zoneMode);
  std::vector<std::string> values(24, "0");
  values[0] = "1";
  values[23] = "2";
  ASSERT_EQ(run("zone-modes", controller.devicePath(), values), 0) << err.str();
  ASSERT_EQ(controller.settingsFrames().size(), 1u);
  const Bytes frame = controller.settingsFrames()[0];
  // 28 bytes are three leading bytes, 24 values and the closing 0x55, so value 1 sits at index 3
  // and value 24 at index 26.
  ASSERT_EQ(frame.size(), 28u);
  EXPECT_EQ(frame[3], 1);
  EXPECT_EQ(frame[26], 2);
  EXPECT_EQ(frame[27], 0x55);
}

TEST_F(CliSettings, AddressIsReadAndBurned) {
  sim::PtyController controller;
  ASSERT_EQ(run("address", controller.devicePath(), {"read"}), 0) << err.str();
  // The default simulated controller holds 10.20.30.40.50, and read prints it as five
  // dot-separated numbers.
  EXPECT_NE(out.str().find("10.20.30.40.50\n"), std::string::npos) << out.str();

  // 255 is accepted as a part, while 1.2.3.4.256 is refused in the bad-values test.
  ASSERT_EQ(run("address", controller.devicePath(), {"burn", "1.2.3.4.255"}), 0) << err.str();
  EXPECT_EQ(controller.address(), (std::array<std::uint8_t, 5>{1, 2, 3, 4, 255}));
}

// A single-colour controller answers framed commands only: the address
// exchange reaches it when the model says so, and not otherwise.
TEST_F(CliSettings, AddressFramesItsCommandsAsTheModelSays) {
  struct Case {
    std::vector<std::string> model;
    int status;
  } cases[] = {{{"--model", "10"}, 0}, {{"--model", "11"}, 0}, {{}, 1}, {{"--model", "4"}, 1}};
  // Models 10 and 11 reach the framed-only controller; with no --model, or with model 4, the read
  // fails with status 1.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model.empty() ? "no --model" : c.model[1]);
    sim::ControllerBehaviour framed;
    framed.framedCommandsOnly = true;
    sim::PtyController controller(framed);
    std::vector<std::string> values = c.model;
    values.push_back("read");
    // Only err is cleared per case, so the message streamed on a failure belongs to this case.
    err.str("");
    EXPECT_EQ(run("address", controller.devicePath(), values), c.status) << err.str();
  }
}

TEST_F(CliSettings, ASilentControllerExitsOneWithTheWindowsText) {
  sim::ControllerBehaviour silent;
  silent.silent = true;
  sim::PtyController controller(silent);
  EXPECT_EQ(run("address", controller.devicePath(), {"read"}), 1);
  // Only the presence of a message is checked, not its wording.
  EXPECT_FALSE(err.str().empty());
}

// Refused before any port is opened: the device named does not exist.
TEST_F(CliSettings, BadValuesExitOneWithAMessageBeforeThePortOpens) {
  const std::string nowhere = "/dev/no-such-port";
  struct Case {
    std::string command;
    std::vector<std::string> values;
    std::string message;
  } cases[] = {
      {"triggers", {"0", "0", "0"}, "takes 10 values"},
      {"triggers", {"0", "4", "0", "0", "0", "0", "0", "0", "0", "0"}, "value 2 ('4') takes -1..3"},
      {"triggers", {"x", "0", "0", "0", "0", "0", "0", "0", "0", "0"}, "value 1 ('x')"},
      {"zone-modes", std::vector<std::string>(23, "0"), "takes 24 values"},
      {"address", {"burn", "1.2.3.4"}, "is not five whole numbers"},
      {"address", {"burn", "1.2.3.4.256"}, "is not five whole numbers"},
      {"address", {"write"}, "read, or burn"},
      {"address", {"--model", "16", "read"}, "--model takes 0..15"},
      {"address", {"read", "--model"}, "--model needs a value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    err.str("");
    // Each case names a port that does not exist; status 1, the expected text and the absence of
    // the path together show the values were refused before any open.
    EXPECT_EQ(run(c.command, nowhere, c.values), 1);
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    // An open failure names the port, in whichever language the window speaks.
    EXPECT_EQ(err.str().find(nowhere), std::string::npos) << "no port was tried";
  }
}

}  // namespace
}  // namespace hl::test
