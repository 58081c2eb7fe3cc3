// Command and data frames byte for byte, and how an image is cut into packets.
#include <gtest/gtest.h>

#include "link/frames.h"

namespace hl::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// One case per expected frame: the family mode and the command and zone passed to commandFrame,
// with the exact bytes it must return.
struct CommandCase {
  FamilyMode mode;
  std::uint8_t command;
  int zone;
  Bytes expected;
};

class CommandFrames : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandFrames, MatchTheLayoutOfTheFamily) {
  const CommandCase& c = GetParam();
  EXPECT_EQ(commandFrame(c.mode, c.command, c.zone), c.expected);
}

// The short layout is 0xAA 0xCC 0x02, command, zone, 0x55. Standard sends the zone as given (2
// gives 0x02), while PortPairs halves it and rounds down (2 gives 1, 5 gives 2, 9 gives 4).
// SingleBank and SingleAlternate use a twelve-byte framed layout. It opens with 0xAA 0xCC 0xFA,
// then a byte that differs between the two (0x05, 0x06), then 0x00 0x02, the command and the
// unhalved zone, and it ends with 0xBB 0xEE 0xA5 0x5A.
INSTANTIATE_TEST_SUITE_P(
    Examples, CommandFrames,
    ::testing::Values(CommandCase{FamilyMode::Standard, 0x7F, 2, {0xAA, 0xCC, 0x02, 0x7F, 0x02, 0x55}},
                      CommandCase{FamilyMode::PortPairs, 0x7F, 2, {0xAA, 0xCC, 0x02, 0x7F, 0x01, 0x55}},
                      CommandCase{FamilyMode::PortPairs, 0x9F, 5, {0xAA, 0xCC, 0x02, 0x9F, 0x02, 0x55}},
                      CommandCase{FamilyMode::PortPairs, 0xDD, 9, {0xAA, 0xCC, 0x02, 0xDD, 0x04, 0x55}},
                      CommandCase{FamilyMode::SingleBank, 0x9F, 3,
                                  {0xAA, 0xCC, 0xFA, 0x05, 0x00, 0x02, 0x9F, 0x03, 0xBB, 0xEE, 0xA5, 0x5A}},
                      CommandCase{FamilyMode::SingleAlternate, 0xDD, 7,
                                  {0xAA, 0xCC, 0xFA, 0x06, 0x00, 0x02, 0xDD, 0x07, 0xBB, 0xEE, 0xA5, 0x5A}}));

Bytes imageOf(std::size_t length) {
  Bytes image(length);
  // The pattern repeats every 251 bytes, which does not divide 500. A packet that is swapped or
  // shifted by one block therefore cannot compare equal to the image.
  for (std::size_t i = 0; i < length; ++i) image[i] = static_cast<std::uint8_t>(i % 251);
  return image;
}

// Every packet of an image in turn, as the upload sends them.
std::vector<Frame> allFrames(FamilyMode mode, int zone, const Bytes& image, int blockSize) {
  std::vector<Frame> frames;
  // Packets are requested by index until packetOf marks one as last, and that last packet is
  // framed too.
  for (int k = 0;; ++k) {
    const Packet p = packetOf(image.size(), blockSize, k);
    frames.push_back(dataFrame(mode, zone, packetPayload(image, p)));
    if (p.last) break;
  }
  return frames;
}

// The 1234 bytes split as 500, 500 and 234; the last packet carries one byte more, so 235. The two
// length bytes are big-endian: 0x01F4 is 500 and 0x00EB is 235.
TEST(DataFrames, An1234ByteImageGoesOutAs500And500And235WithTheFFByte) {
  const Bytes image = imageOf(1234);
  const std::vector<Frame> frames = allFrames(FamilyMode::Standard, 0, image, 500);
  ASSERT_EQ(frames.size(), 3u);
  const Bytes lengths[] = {{0x01, 0xF4}, {0x01, 0xF4}, {0x00, 0xEB}};
  Bytes joined;
  for (std::size_t i = 0; i < 3; ++i) {
    const Frame& f = frames[i];
    EXPECT_EQ(f.front(), 0xAA);
    EXPECT_EQ(Bytes(f.begin() + 1, f.begin() + 3), lengths[i]);
    EXPECT_EQ(f.back(), 0x55);
    // Each frame is 0xAA, two length bytes, the payload and 0x55, so the payload lies between
    // offset 3 and the last byte.
    joined.insert(joined.end(), f.begin() + 3, f.end() - 1);
  }
  EXPECT_EQ(frames[2].size(), 235u + 4);
  EXPECT_EQ(joined.back(), 0xFF) << "the byte read past the end of the image";
  // Once the extra byte is dropped, the payloads joined in order must equal the image exactly.
  joined.pop_back();
  EXPECT_EQ(joined, image);
}

TEST(DataFrames, TheLastPacketCarriesTheRemainderAndOneByteMore) {
  struct Case {
    std::size_t length;
    int blockSize;
    std::vector<std::size_t> payloads;
  };
  // The last packet is the remainder plus one, or a full block plus one when nothing remains. So
  // 501 bytes give 500 then 1 + 1 = 2, and an empty image still gives one packet of 1.
  for (const Case& c : {Case{1000, 500, {500, 501}},  // an exact multiple ends with S + 1
                        Case{30, 500, {31}},          // shorter than S: one packet of L + 1
                        Case{501, 500, {500, 2}},
                        Case{0, 200, {1}}}) {
    std::vector<std::size_t> payloads;
    for (int k = 0;; ++k) {
      const Packet p = packetOf(c.length, c.blockSize, k);
      payloads.push_back(p.length);
      if (p.last) break;
    }
    EXPECT_EQ(payloads, c.payloads) << c.length << " bytes in packets of " << c.blockSize;
  }
}

TEST(DataFrames, TheFramedLayoutCarriesTheUnhalvedZoneAndTheLengthPlusTwo) {
  const Bytes payload(200, 0x11);
  const Frame f = dataFrame(FamilyMode::SingleAlternate, 7, payload);
  // Byte 5 holds the payload length plus two (200 + 2 = 0xCA), and byte 7 holds zone 7 unhalved.
  // Eight header bytes, the payload and the four trailing bytes give 200 + 12.
  EXPECT_EQ(Bytes(f.begin(), f.begin() + 8), (Bytes{0xAA, 0xCC, 0xFA, 0xAF, 0x00, 0xCA, 0xEE, 0x07}));
  EXPECT_EQ(Bytes(f.end() - 4, f.end()), (Bytes{0xBB, 0xEE, 0xA5, 0x5A}));
  EXPECT_EQ(f.size(), 200u + 12);
  const Frame pairs = dataFrame(FamilyMode::PortPairs, 5, Bytes{1, 2});
  // The short data layout is 0xAA, a big-endian length (0x00 0x02), the payload and 0x55, so zone
  // 5 appears nowhere.
  EXPECT_EQ(pairs, (Bytes{0xAA, 0x00, 0x02, 1, 2, 0x55})) << "no zone byte in the short layout";
}

TEST(DataFrames, ABlockSizeFitsWhenItsLongestFrameFitsTheBuffer) {
  // The longest frame is the last one, block + 1 payload bytes plus framing. The cases pass at
  // exactly 3000 bytes and fail at 3001, in both layouts. A block size of zero is refused.
  EXPECT_TRUE(blockSizeFits(FamilyMode::Standard, 2995));   // 2996 payload bytes + 4
  EXPECT_FALSE(blockSizeFits(FamilyMode::Standard, 2996));
  EXPECT_TRUE(blockSizeFits(FamilyMode::SingleBank, 2987));  // 2988 payload bytes + 12
  EXPECT_FALSE(blockSizeFits(FamilyMode::SingleBank, 2988));
  EXPECT_FALSE(blockSizeFits(FamilyMode::SingleBank, 0));
  EXPECT_TRUE(blockSizeFits(FamilyMode::SingleBank, 200));
}

TEST(SettingsFrames, CarryTheLowByteOfEachStoredValue) {
  SettingsValues trigger{};
  trigger[0] = 1;  // power-on: start zone 1
  trigger[1] = 3;  // input 1: push-button
  trigger[2] = 2;  //   starts the next zone
  SettingsValues unselected{};
  // Only the low byte is sent, so -1 and 0x1FF both go out as 0xFF.
  unselected[0] = -1;
  unselected[9] = 0x1FF;
  SettingsValues counting{};
  // Since each value is its index plus one, the expected bytes 1 to 24 show the zone-mode frame
  // carries the first 24 stored values in order.
  for (std::size_t i = 0; i < counting.size(); ++i) counting[i] = static_cast<int>(i) + 1;
  Bytes zoneMode{0xAA, 0x00, 0x09};
  for (int i = 1; i <= 24; ++i) zoneMode.push_back(static_cast<std::uint8_t>(i));
  zoneMode.push_back(0x55);
  struct Case {
    Frame frame;
    Bytes expected;
  };
  for (const Case& c : {
           Case{settingsHandshakeFrame(), {0xAA, 0xCC, 0x02, 0xBE, 0xEB, 0x55}},
           Case{triggerSettingsFrame(trigger), {0xAA, 0x00, 0x0A, 1, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0x55}},
           Case{triggerSettingsFrame(unselected), {0xAA, 0x00, 0x0A, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0x55}},
           Case{zoneModeSettingsFrame(counting), zoneMode},
           Case{burnAddressFrame({1, 2, 3, 4, 5}), {0xAA, 0xCC, 0x06, 0x2F, 1, 2, 3, 4, 5, 0x55}},
       })
    EXPECT_EQ(c.frame, c.expected);
}

TEST(Answers, TheAddressAnswerIsKnownByItsSecondThirdAndNinthByte) {
  struct Case {
    Bytes bytes;
    bool address;
  };
  // Byte 1 must be 0xBB, byte 2 must be 0x05 and byte 8 must be 0x55. The first byte may be 0x00
  // or 0xAA, and an eight-byte answer is refused.
  for (const Case& c : {Case{{0x00, 0xBB, 0x05, 10, 20, 30, 40, 50, 0x55}, true},
                        Case{{0xAA, 0xBB, 0x05, 1, 2, 3, 4, 5, 0x55}, true},
                        Case{{0x00, 0xBB, 0x05, 10, 20, 30, 40, 50, 0x56}, false},
                        Case{{0x00, 0xBB, 0x04, 10, 20, 30, 40, 50, 0x55}, false},
                        Case{{0x00, 0xBB, 0x05, 10, 20, 30, 40, 50}, false}})
    EXPECT_EQ(isAddressAnswer({c.bytes.data(), c.bytes.size()}), c.address) << c.bytes.size();
  const Bytes answer{0x00, 0xBB, 0x05, 10, 20, 30, 40, 50, 0x55};
  // The address is the five bytes from offset 3 up to the closing 0x55.
  EXPECT_EQ(addressOf({answer.data(), answer.size()}), (WirelessAddress{10, 20, 30, 40, 50}));
}

}  // namespace
}  // namespace hl::test
