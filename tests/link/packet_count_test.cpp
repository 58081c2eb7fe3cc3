// How many packets carry an image of a given length.
#include <gtest/gtest.h>

#include "link/frames.h"

namespace hl {
namespace {

TEST(PacketCount, CountsThePacketsUpToTheLastOne) {
  EXPECT_EQ(packetCount(1234, 500), 3);
  EXPECT_EQ(packetCount(1000, 500), 2) << "the last packet takes one byte more";
  EXPECT_EQ(packetCount(100, 500), 1);
  EXPECT_EQ(packetCount(0, 500), 1);
  EXPECT_EQ(packetCount(100, 0), 0);
  for (const std::size_t length : {1u, 499u, 500u, 501u, 1234u})
    EXPECT_TRUE(packetOf(length, 500, packetCount(length, 500) - 1).last) << length;
}

}  // namespace
}  // namespace hl
