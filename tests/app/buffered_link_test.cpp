// Whole uploads with the window's engine in its buffered and threaded
// modes: the receive handler finds the answers in the receive buffer.
#include <gtest/gtest.h>

#include "upload_fixture.h"

namespace hl::test {
namespace {

using E = SerialEngine;

struct UploadThroughEngineMode : UploadFixture, ::testing::TestWithParam<std::uint32_t> {};

TEST_P(UploadThroughEngineMode, OneZoneGoesOutWholeAndEndsWithSendOk) {
  startWindow(0, 10, 60);  // three packets
  withSimulator();
  f->link.link.engine.SetOptions(GetParam());
  f->BitBtn7->click();
  ASSERT_TRUE(pumpUntil([&] { return status() == "Send OK !"; })) << status();
  const auto images = controller->images();
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0].bytes, expectedImage(0));
  EXPECT_EQ(controller->commands(), (std::vector<std::string>{"7F 0", "9F 0", "DD 0"}));
  EXPECT_EQ(errorBoxes(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    BufferedModes, UploadThroughEngineMode,
    ::testing::Values(E::EN_WATCH_THREAD | E::EN_OVERLAPPED_IO | E::EN_RX_BUFFER,
                      E::EN_WATCH_THREAD | E::EN_OVERLAPPED_IO | E::EN_RX_BUFFER | E::EN_TX_BUFFER,
                      E::EN_WATCH_THREAD | E::EN_OVERLAPPED_IO | E::EN_RX_BUFFER | E::EN_TX_BUFFER |
                          E::EN_READ_THREAD | E::EN_WRITE_THREAD,
                      E::EN_WATCH_THREAD | E::EN_RX_BUFFER | E::EN_TX_BUFFER,
                      E::EN_READ_THREAD | E::EN_RX_BUFFER | E::EN_WRITE_THREAD | E::EN_TX_BUFFER));

}  // namespace
}  // namespace hl::test
