// hueloom-sim started as its own program, paired with hueloom-cli as the
// README pairs them: the settings frame the simulator asks for decides
// which panel's send it accepts.
#include <gtest/gtest.h>
#include <signal.h>

#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cli/commands.h"
#include "formats/headless_project.h"
#include "formats/project_files.h"
#include "link/link_texts.h"
#include "platform/file_bytes.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace hl::test {
namespace {

// hueloom-sim with the given options, running until destroyed; path() is the
// device path it printed first ("" when it refused to start).
class SimulatorProcess {
 public:
  explicit SimulatorProcess(const std::vector<std::string>& options, const std::string& outDir = "/tmp")
      : child_(HUELOOM_SIM_PATH, withOut(options, outDir), true) {
    path_ = child_.line();
    if (!path_.empty() && path_.back() == '\n') path_.pop_back();
  }
  ~SimulatorProcess() {
    if (child_.pid() > 0) kill(child_.pid(), SIGTERM);
    child_.wait();
  }
  const std::string& path() const { return path_; }

 private:
  static std::vector<std::string> withOut(std::vector<std::string> options, const std::string& outDir) {
    options.insert(options.begin(), {"--out", outDir});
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

// The two programs as a user runs them: the upload of a pattern file's zone
// reaches the simulator as the encoder's image of that zone; a dropped
// answer ends it with status 1 and the outcome's words.
TEST(SimulatorPairing, AnUploadOfAFilesZoneArrivesWholeOrFailsWithItsOutcome) {
  TempDir dir;
  Project project;
  prepareHeadlessProject(project, 0, 6);
  for (int frame = 0; frame < 200; ++frame) project.setCell(0, frame % 6, frame, 0x0A0B0C + frame);
  const std::string file = dir.file("pattern.Aled");
  ASSERT_EQ(writePatternFile(file, encodeAllZonesFile(project, headlessInputs(0, 6))), "");
  {
    SimulatorProcess simulator({}, dir.path().string());
    ASSERT_FALSE(simulator.path().empty());
    const ProgramRun run = runProgram(HUELOOM_CLI_PATH, {"upload", "--port", simulator.path(), "--zone", "1", file});
    EXPECT_EQ(run.status, 0) << run.err;
    const PatternImage expected = EncodePatternImage(project, headlessInputs(0, 6), 0, ImagePurpose::Upload, true);
    // The simulator writes what it received as it acknowledges the end; give it a moment.
    FileRead received;
    for (int wait = 0; wait < 500 && (received = readFileBytes(dir.file("zone0-1.bin"))).bytes.size() != expected.size();
         ++wait)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(received.bytes, expected);
  }
  SimulatorProcess dropping({"--drop-at", "0"}, dir.path().string());
  ASSERT_FALSE(dropping.path().empty());
  const ProgramRun run = runProgram(HUELOOM_CLI_PATH, {"upload", "--port", dropping.path(), "--zone", "1", file});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("hueloom-cli upload: " + ownText(link_text::kSendFailed)), std::string::npos) << run.err;
}

TEST(SimulatorPairing, AnUnknownPanelIsRefused) {
  SimulatorProcess simulator({"--panel", "lamps"});
  EXPECT_TRUE(simulator.path().empty()) << "the simulator started: " << simulator.path();
}

}  // namespace
}  // namespace hl::test
