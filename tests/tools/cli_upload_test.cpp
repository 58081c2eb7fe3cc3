// hueloom-cli upload against the simulated controller on a pseudo-terminal.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/commands.h"
#include "formats/headless_project.h"
#include "formats/project_files.h"
#include "link/link_texts.h"
#include "sim/pty_controller.h"
#include "support/temp_dir.h"

namespace hl::test {
namespace {

struct CliUpload : ::testing::Test {
  TempDir dir;
  Project project;
  // file is initialised from dir, so dir must stay declared before it, because members are built
  // in declaration order.
  std::string file = dir.file("pattern.Aled");
  std::ostringstream out, err;

  void SetUp() override {
    prepareHeadlessProject(project, 0, 10);
    // Channels cycle 0..3 and frame + 1 stays below 0x20, so no two cells share a value and none
    // is 0; zone 2, frame 5 holds 0x40 + 6 = 0x46.
    for (int zone = 0; zone < 10; ++zone)
      for (int frame = 0; frame < 30; ++frame) project.setCell(zone, frame % 4, frame, 0x20 * zone + frame + 1);
    // An empty string from writePatternFile means the write succeeded.
    ASSERT_EQ(writePatternFile(file, encodeAllZonesFile(project, headlessInputs(0, 10))), "");
  }
  int upload(const std::vector<std::string>& extra) {
    cli::Arguments args{"upload"};
    args.insert(args.end(), extra.begin(), extra.end());
    return cli::runCommand(args, out, err);
  }
};

TEST_F(CliUpload, SendsOneZoneAndExitsZeroOnSendOk) {
  sim::PtyController controller;
  // --zone counts from 1, so the controller records zone 1 and the expected image is encoded from
  // project zone index 1.
  ASSERT_EQ(upload({"--port", controller.devicePath(), "--lamps", "10", "--order", "GRB", "--zone", "2", file}), 0)
      << err.str();
  EXPECT_NE(out.str().find("Send OK !"), std::string::npos) << out.str();
  // The progress text must also reach out.
  EXPECT_NE(out.str().find("连接控制器。。。"), std::string::npos);
  const auto images = controller.images();
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0].zone, 1);
  EXPECT_EQ(images[0].bytes, EncodePatternImage(project, headlessInputs(0, 10, 2), 1, ImagePurpose::Upload, true));
}

TEST_F(CliUpload, AFailureAnswerExitsOneWithItsText) {
  // failingAt(index, byte) answers the packet at that index with the given byte, as the
  // simulated-controller test shows for failingAt(1, 0x55); here packet 0 gets 0xFF.
  sim::PtyController controller(sim::ControllerBehaviour::failingAt(0, 0xFF));
  EXPECT_EQ(upload({"--port", controller.devicePath(), "--lamps", "10", "--zone", "1", file}), 1);
  EXPECT_NE(err.str().find("花样接收失败，请重试"), std::string::npos) << err.str();
}

TEST_F(CliUpload, ADdAnswerToAPacketIsNoSuccess) {
  sim::ControllerBehaviour stray;
  // The first packet is answered 0xDD in place of 0xAA; the upload must stop there and print no
  // success, and the controller keeps no image.
  stray.strayEndAtPacket = 0;
  sim::PtyController controller(stray);
  EXPECT_EQ(upload({"--port", controller.devicePath(), "--lamps", "10", "--zone", "1", file}), 1);
  EXPECT_EQ(out.str().find("Send OK !"), std::string::npos) << out.str();
  EXPECT_NE(err.str().find("发送失败！请重新发送。"), std::string::npos) << err.str();
  EXPECT_TRUE(controller.images().empty());
  EXPECT_EQ(controller.packetsReceived(), 1);
}

TEST_F(CliUpload, TakesTheModelAndLampCountFromTheFilesHeader) {
  // Model 8 sends packets of 1500 bytes and has two zones; the file says so.
  Project model8;
  prepareHeadlessProject(model8, 8, 12);
  // Zone index 1 gets 300 frames with one lit channel each; the values repeat every 80 frames and
  // are never 0.
  for (int frame = 0; frame < 300; ++frame) model8.setCell(1, frame % 12, frame, 0x010203 * (frame % 80 + 1));
  const std::string file8 = dir.file("model8.Aled");
  ASSERT_EQ(writePatternFile(file8, encodeAllZonesFile(model8, headlessInputs(8, 12))), "");
  sim::PtyController controller;
  // Neither --model nor --lamps is given, so 8 and 12 must come from the file's header for the
  // image to match.
  ASSERT_EQ(upload({"--port", controller.devicePath(), "--zone", "2", file8}), 0) << err.str();
  const auto images = controller.images();
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0].zone, 1);
  const PatternImage expected = EncodePatternImage(model8, headlessInputs(8, 12), 1, ImagePurpose::Upload, true);
  ASSERT_GT(expected.size(), 1500u) << "more than one packet of the model's size";
  EXPECT_EQ(images[0].bytes, expected);
}

TEST_F(CliUpload, AnAnswerTheControllerNeverSendsExitsOneWithTheOutcomesText) {
  sim::ControllerBehaviour dropping;
  // dropAtPacket = 0 leaves the first packet unanswered; the error must be the send-failed link
  // text, prefixed with the command name.
  dropping.dropAtPacket = 0;
  sim::PtyController controller(dropping);
  EXPECT_EQ(upload({"--port", controller.devicePath(), "--zone", "1", file}), 1);
  EXPECT_NE(err.str().find("hueloom-cli upload: " + ownText(link_text::kSendFailed)), std::string::npos) << err.str();
  EXPECT_EQ(out.str().find("Send OK !"), std::string::npos) << out.str();
}

TEST_F(CliUpload, BadArgumentsAndUnreadableFilesExitOneWithAMessage) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // /dev/null is given as a port that exists; each case must give status 1 and its message,
  // covering a missing --port, a missing zone choice, ranges, an unknown order, an unreadable file
  // and model limits.
  for (const Case& c : {Case{{"--zone", "1", file}, "--port is required"},
                        Case{{"--port", "/dev/null", file}, "give either --zone K or --all"},
                        Case{{"--port", "/dev/null", "--zone", "11", file}, "--zone takes 1..10"},
                        Case{{"--port", "/dev/null", "--order", "XYZ", "--all", file}, "--order takes"},
                        Case{{"--port", "/dev/null", "--zone", "1", dir.file("missing.Aled")}, "cannot read"},
                        Case{{"--port", "/dev/null", "--all", dir.file("one.led")}, "--all sends an all-zones file"},
                        Case{{"--port", "/dev/null", "--model", "1", "--all", file}, "model 1 has no all-zones send"},
                        Case{{"--port", "/dev/null", "--model", "8", "--zone", "3", file}, "model 8 has 2 zones"}}) {
    // err is cleared per case so each message is looked for in its own output.
    err.str("");
    EXPECT_EQ(upload(c.args), 1);
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
  }
}

}  // namespace
}  // namespace hl::test
