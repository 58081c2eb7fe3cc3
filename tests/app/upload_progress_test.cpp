// The progress of an upload: the bar and the packet count beside it show
// only while a zone is sent.
#include <gtest/gtest.h>

#include "link/frames.h"
#include "upload_fixture.h"

namespace hl::test {
namespace {

// Joins the UploadFixture helpers to the gtest Test base; the fixture adds no members of its own.
struct UploadProgress : UploadFixture, ::testing::Test {};

TEST_F(UploadProgress, TheBarAndItsPacketCountShowOnlyWhileSending) {
  startWindow(0, 10, 60);
  EXPECT_FALSE(f->cxProgressBar1->visible()) << "no bar while idle";
  EXPECT_FALSE(f->LabelPackets->visible());
  withSimulator();
  // Each new caption of the packet label is recorded while the label shows, with repeats in a row
  // skipped, so counts.back() is the last caption seen before the send ended.
  std::vector<std::string> counts;
  f->BitBtn7->click();
  EXPECT_TRUE(f->cxProgressBar1->visible());
  const int total = packetCount(expectedImage(0).size(), f->project.blockSize);
  // At least two packets, so the label passes through more than one count before the end.
  ASSERT_GE(total, 2);
  ASSERT_TRUE(pumpUntil([&] {
    if (f->LabelPackets->visible() && (counts.empty() || counts.back() != f->LabelPackets->caption()))
      counts.push_back(f->LabelPackets->caption());
    return status() == "Send OK !";
  })) << status();
  ASSERT_FALSE(counts.empty());
  // The last caption shows the total over itself; with total 3 it carries "3 / 3".
  EXPECT_EQ(counts.back(), "第1区：" + std::to_string(total) + " / " + std::to_string(total) + " 包");
  EXPECT_FALSE(f->cxProgressBar1->visible()) << "hidden again when the zone is sent";
  EXPECT_FALSE(f->LabelPackets->visible());
}

TEST_F(UploadProgress, AFailedOpenLeavesNoBar) {
  startWindow();
  // A port name with no device behind it makes the open fail before any bar could show.
  f->ComboBox5->setText("/dev/hueloom-no-such-port");
  f->BitBtn7->click();
  EXPECT_FALSE(f->cxProgressBar1->visible());
  EXPECT_FALSE(f->LabelPackets->visible());
}

}  // namespace
}  // namespace hl::test
