// A send pressed again soon after a failed one: the simulated controller's
// logic answers on the test's own pseudo-terminal, so the virtual clock can
// move the old close time into the middle of the new upload.
#include <gtest/gtest.h>

#include "sim/simulated_controller.h"
#include "upload_fixture.h"

namespace hl::test {
namespace {

struct Retry : UploadFixture, ::testing::Test {
  // Answers what the window sent last as the controller c does.
  void serve(sim::SimulatedController& c) {
    const std::vector<std::uint8_t> in = sent();
    ASSERT_FALSE(in.empty()) << status();
    answer(c.feed(in));
  }
  void serveUntil(sim::SimulatedController& c, const std::string& until) {
    for (int i = 0; i < 20 && status() != until; ++i) serve(c);
  }
};

TEST_F(Retry, ASendHalfASecondAfterAFailureAnswerEndsWithSendOkAndTheWholeImage) {
  startWindow(0, 10, 40);  // three packets
  withHandAnswers();
  sim::SimulatedController failing(sim::ControllerBehaviour::failingAt(1, 0xFF));
  f->BitBtn7->userClick();
  clock.advance(800);
  serveUntil(failing, ownText(link_text::kReceptionFailed));
  ASSERT_EQ(status(), ownText(link_text::kReceptionFailed));
  const std::int64_t failedAt = clock.nowMs();

  clock.advance(500);
  ASSERT_TRUE(f->BitBtn7->enabled());
  f->BitBtn7->userClick();
  sim::SimulatedController healthy;
  clock.advance(800);
  serve(healthy);  // connect
  serve(healthy);  // erase; packet 0 goes out
  clock.advance(1500);
  ASSERT_GT(clock.nowMs(), failedAt + 2000) << "the old close time has passed";
  EXPECT_TRUE(f->link.link.engine.IsOpen());
  EXPECT_EQ(f->Shape1->brushColor(), clRed);
  EXPECT_FALSE(f->BitBtn5->enabled() || f->BitBtn7->enabled());
  serveUntil(healthy, ownText(link_text::kSendOk));

  EXPECT_EQ(status(), ownText(link_text::kSendOk));
  ASSERT_EQ(healthy.images().size(), 1u);
  EXPECT_EQ(healthy.images()[0].bytes, expectedImage(0));
  EXPECT_EQ(healthy.packetsReceived(), 3);
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(errorBoxes(), 0u);
}

TEST_F(Retry, ASendAfterTheWrongModelAnswerUsesTheAnnouncedModel) {
  startWindow(11, 50, 30);
  withHandAnswers();
  sim::SimulatedController controller(sim::ControllerBehaviour::announcing(120));
  f->BitBtn7->userClick();
  clock.advance(800);
  serve(controller);
  ASSERT_EQ(status(), ownText(link_text::kWrongModel));
  for (int zone = 0; zone < 2; ++zone)  // the profile brought the model's own working pattern
    for (int frame = 0; frame < 30; ++frame) setGridCell(f->project, zone, 3 + frame % 5, 2 + frame, 0x40 + frame);

  clock.advance(500);
  f->BitBtn7->userClick();
  clock.advance(800);
  serve(controller);  // connect: 7E with the packet size
  EXPECT_EQ(f->project.blockSize, 120);
  clock.advance(1500);
  EXPECT_TRUE(f->link.link.engine.IsOpen());
  serveUntil(controller, ownText(link_text::kSendOk));
  EXPECT_EQ(status(), ownText(link_text::kSendOk));
  ASSERT_EQ(controller.images().size(), 1u);
  EXPECT_EQ(controller.images()[0].bytes, expectedImage(0));
}

}  // namespace
}  // namespace hl::test
