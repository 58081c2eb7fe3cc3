// hueloom-sim started as its own program, paired with hueloom-cli as the
// README pairs them: the settings frame the simulator asks for decides
// which panel's send it accepts.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"

extern char** environ;

namespace hl::test {
namespace {

// hueloom-sim with the given options, running until destroyed; path() is the
// device path it printed first.
class SimulatorProcess {
 public:
  explicit SimulatorProcess(const std::vector<std::string>& options) {
    int fds[2];
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);  // the usage text on a refusal
    std::vector<std::string> args{HUELOOM_SIM_PATH, "--out", "/tmp"};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, HUELOOM_SIM_PATH, &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') path_ += c;
    close(fds[0]);
  }
  ~SimulatorProcess() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  const std::string& path() const { return path_; }

 private:
  pid_t pid_ = -1;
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
