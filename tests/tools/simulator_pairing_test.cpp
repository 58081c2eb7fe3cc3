// hueloom-sim started as its own program, paired with hueloom-cli as the
// README pairs them: the settings frame the simulator asks for decides
// which panel's send it accepts.
#include <gtest/gtest.h>
#include <signal.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "support/program_run.h"

namespace hl::test {
namespace {

// hueloom-sim with the given options, running until destroyed; path() is the
// device path it printed first ("" when it refused to start).
class SimulatorProcess {
 public:
  explicit SimulatorProcess(const std::vector<std::string>& options) : child_(HUELOOM_SIM_PATH, withOut(options), true) {
    path_ = child_.line();
    if (!path_.empty() && path_.back() == '\n') path_.pop_back();
  }
  ~SimulatorProcess() {
    if (child_.pid() > 0) kill(child_.pid(), SIGTERM);
    child_.wait();
  }
  const std::string& path() const { return path_; }

 private:
  static std::vector<std::string> withOut(std::vector<std::string> options) {
    options.insert(options.begin(), {"--out", "/tmp"});
    return options;
  }
  PipedChild child_;
  std::string path_;
};

TEST(SimulatorPairing, EachPanelSendSucceedsAgainstTheSimulatorOfItsPanel) {
  struct Case {
    std::vector<std::string> simulator;
    std::string command;
    int values;
    int status;
    std::string said;
  } cases[] = {
      {{}, "triggers", 10, 0, "Send OK !"},
      {{"--panel", "triggers"}, "triggers", 10, 0, "Send OK !"},
      {{"--panel", "zone-modes"}, "zone-modes", 24, 0, "Send OK !"},
      {{}, "zone-modes", 24, 1, "控制器型号错误请重新发送！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command + (c.simulator.empty() ? "" : " against --panel " + c.simulator[1]));
    SimulatorProcess simulator(c.simulator);
    ASSERT_FALSE(simulator.path().empty()) << "the simulator printed no device path";
    cli::Arguments args{c.command, "--port", simulator.path()};
    args.insert(args.end(), static_cast<std::size_t>(c.values), "0");
    std::ostringstream out, err;
    EXPECT_EQ(cli::runCommand(args, out, err), c.status) << err.str();
    EXPECT_NE((out.str() + err.str()).find(c.said), std::string::npos) << out.str() << err.str();
  }
}

TEST(SimulatorPairing, AnUnknownPanelIsRefused) {
  SimulatorProcess simulator({"--panel", "lamps"});
  EXPECT_TRUE(simulator.path().empty()) << "the simulator started: " << simulator.path();
}

}  // namespace
}  // namespace hl::test
