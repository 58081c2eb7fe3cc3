// Answer x phase -> status, bytes sent, timers: the exchange on the virtual
// clock, the test answering by hand on a pseudo-terminal. Each row brings a
// fresh exchange to a stage through its requests and answers, then gives one
// answer (or does one thing) and reads what followed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "link/frames.h"
#include "link/exchange_fixture.h"
#include "link/link_texts.h"

namespace hl::test {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Control = ExchangeListener::Control;

// Points an exchange is brought to by reach(); each Closing stage follows one way an exchange
// ends, before its close timer fires.
enum class Stage {
  Idle,
  Connecting,
  Erasing,
  Streaming,        // packet 0 of 3 sent
  StreamingLast,    // packet 2 of 3, the last, sent
  Ending,           // end command sent
  ClosingAfterSendOk,
  ClosingAfterWatchdog,
  ClosingAfterWatchdogAtLastPacket,
  ClosingAfterNoConnection,
  ClosingAfterFailureAnswer,
  ClosingAfterWrongModel,
  ClosingAfterAllZonesWatchdog,
  SettingsHandshake,
  SettingsFrameSent,
  SettingsFrameSentAfterAllZonesFailure,
  AddressRead,
  AddressBurn,
};

// Gives the names used in parameterized test names; at() throws for a stage missing from the map.
const char* stageName(Stage s) {
  static const std::map<Stage, const char*> names = {
      {Stage::Idle, "Idle"},
      {Stage::Connecting, "Connecting"},
      {Stage::Erasing, "Erasing"},
      {Stage::Streaming, "Streaming"},
      {Stage::StreamingLast, "StreamingLast"},
      {Stage::Ending, "Ending"},
      {Stage::ClosingAfterSendOk, "ClosingAfterSendOk"},
      {Stage::ClosingAfterWatchdog, "ClosingAfterWatchdog"},
      {Stage::ClosingAfterWatchdogAtLastPacket, "ClosingAfterWatchdogAtLastPacket"},
      {Stage::ClosingAfterNoConnection, "ClosingAfterNoConnection"},
      {Stage::ClosingAfterFailureAnswer, "ClosingAfterFailureAnswer"},
      {Stage::ClosingAfterWrongModel, "ClosingAfterWrongModel"},
      {Stage::ClosingAfterAllZonesWatchdog, "ClosingAfterAllZonesWatchdog"},
      {Stage::SettingsHandshake, "SettingsHandshake"},
      {Stage::SettingsFrameSent, "SettingsFrameSent"},
      {Stage::SettingsFrameSentAfterAllZonesFailure, "SettingsFrameSentAfterAllZonesFailure"},
      {Stage::AddressRead, "AddressRead"},
      {Stage::AddressBurn, "AddressBurn"},
  };
  return names.at(s);
}

// The answers of the catalogue, by name.
const std::vector<std::pair<const char*, Bytes>>& answers() {
  // Each answer's bytes; 7E carries two more bytes, and the five bytes inside Address are 0x0A to
  // 0x32, which the address-read row expects as 10 to 50; Garbage is accepted by no stage.
  static const std::vector<std::pair<const char*, Bytes>> all = {
      {"8F", {0x8F}},
      {"7E", {0x7E, 0x00, 0xC8}},
      {"3C", {0x3C}},
      {"AA", {0xAA}},
      {"DD", {0xDD}},
      {"FF", {0xFF}},
      {"AF", {0xAF}},
      {"FE", {0xFE}},
      {"55", {0x55}},
      {"EB", {0xEB}},
      {"E1", {0xE1}},
      {"Address", {0x00, 0xBB, 0x05, 0x0A, 0x14, 0x1E, 0x28, 0x32, 0x55}},
      {"2D", {0x2D}},
      {"Garbage", {0x42, 0x13}},
  };
  return all;
}

// Linear lookup; a name not in the catalogue throws logic_error, which fails the test that asked.
Bytes answerNamed(const std::string& name) {
  for (const auto& [n, bytes] : answers())
    if (name == n) return bytes;
  throw std::logic_error("no answer " + name);
}

// Which answers each stage acts on; every other answer must change nothing.
const std::vector<std::string>& acceptedIn(Stage s) {
  // These lists must agree with the row table: UnacceptedAnswers skips exactly these names. FF,
  // AF, FE and 55 are accepted in every upload and address stage, and Idle and every Closing stage
  // accept nothing.
  static const std::vector<std::string> none;
  static const std::vector<std::string> connecting = {"8F", "7E", "FF", "AF", "FE", "55"};
  static const std::vector<std::string> erasing = {"3C", "FF", "AF", "FE", "55"};
  static const std::vector<std::string> streaming = {"AA", "FF", "AF", "FE", "55"};
  static const std::vector<std::string> ending = {"DD", "FF", "AF", "FE", "55"};
  static const std::vector<std::string> handshake = {"EB", "E1"};
  static const std::vector<std::string> settingsSent = {"DD"};
  static const std::vector<std::string> addressRead = {"Address", "FF", "AF", "FE", "55"};
  static const std::vector<std::string> addressBurn = {"2D", "FF", "AF", "FE", "55"};
  switch (s) {
    case Stage::Connecting: return connecting;
    case Stage::Erasing: return erasing;
    case Stage::Streaming:
    case Stage::StreamingLast: return streaming;
    case Stage::Ending: return ending;
    case Stage::SettingsHandshake: return handshake;
    case Stage::SettingsFrameSent:
    case Stage::SettingsFrameSentAfterAllZonesFailure: return settingsSent;
    case Stage::AddressRead: return addressRead;
    case Stage::AddressBurn: return addressBurn;
    default: return none;
  }
}

// The four exchange timers that are running, compared as a whole through the defaulted ==.
struct Timers {
  bool connect, watchdog, close, handshake;
  bool operator==(const Timers&) const = default;
};

// Printing lets a failed comparison show each flag.
std::ostream& operator<<(std::ostream& os, const Timers& t) {
  return os << "{connect " << t.connect << ", watchdog " << t.watchdog << ", close " << t.close << ", handshake "
            << t.handshake << "}";
}

// Timer sets in the field order connect, watchdog, close, handshake.
constexpr Timers kConnectOnly{true, false, false, false};
constexpr Timers kWatchdogOnly{false, true, false, false};
constexpr Timers kCloseOnly{false, false, true, false};

// Settings values 1, 2, 3, ... so each field of a settings frame is distinct.
const SettingsValues kValues = [] {
  SettingsValues v{};
  for (std::size_t i = 0; i < v.size(); ++i) v[i] = static_cast<int>(i) + 1;
  return v;
}();

// Adds the frames the exchange is expected to send, built with the same frame functions, plus
// views of its timers, state and port.
struct PhaseTable : ExchangeFixture {
  Bytes command(std::uint8_t code) const { return commandFrame(FamilyMode::Standard, code, 0); }
  // The k-th 500-byte data frame of zone 0's image.
  Bytes packet(int k) const {
    const Bytes image = imageOf(0);
    return dataFrame(FamilyMode::Standard, 0, packetPayload(image, packetOf(image.size(), 500, k)));
  }
  Timers timers() const {
    return {exchange.timerOn(ExchangeTimer::Connect), exchange.timerOn(ExchangeTimer::Watchdog),
            exchange.timerOn(ExchangeTimer::Close), exchange.timerOn(ExchangeTimer::SettingsHandshake)};
  }
  const LinkState& link() const { return exchange.state; }
  bool portOpen() const { return exchange.engine.IsOpen(); }
  // Through the port while it is open; as the read a notification would
  // give otherwise (the port closed at the end of an exchange).
  void deliver(const Bytes& bytes) {
    // While the port is open the bytes go through the pseudo-terminal and are waited for; after
    // the close they are handed to handleAnswer directly, as a notification's read would.
    if (portOpen()) answer(bytes);
    else exchange.handleAnswer(bytes.data(), bytes.size());
  }
  // An ASSERT here only returns from this helper, so callers of reach() check HasFatalFailure.
  void expectSent(const Bytes& frame) { ASSERT_EQ(sent(), frame); }

  void startUpload(bool allZones) {
    // 1200 bytes at 500 a packet give packets 0, 1 and 2, with 2 the last, which is what
    // StreamingLast relies on.
    ASSERT_EQ(packetOf(kImageBytes, 500, 2).last, true);
    ASSERT_EQ(packetOf(kImageBytes, 500, 1).last, false);
    exchange.upload(uploadRequest(allZones));
    // The connect command appears after the virtual clock moves 800 ms.
    clock.advance(800);
    expectSent(command(Command::Connect));
  }
  // Connect, erase and packet 0, each step answered and followed by the next frame sent.
  void streamTo(bool allZones = false) {
    startUpload(allZones);
    answer({Answer::Connected});
    expectSent(command(Command::Erase));
    answer({Answer::Erased});
    expectSent(packet(0));
  }
  void streamToLast() {
    streamTo();
    // Two PacketReceived answers move the upload from packet 0 to packet 2.
    for (int k = 1; k <= 2; ++k) {
      answer({Answer::PacketReceived});
      expectSent(packet(k));
    }
  }
  void startSettings() {
    // sendSettings returns true when the exchange started; the handshake frame follows 300 ms
    // later.
    ASSERT_TRUE(exchange.sendSettings({target(), SettingsPanel::ZoneMode, {kValues.begin(), kValues.end()}}));
    clock.advance(300);
    expectSent(settingsHandshakeFrame());
  }
  void startAddress(bool burn) {
    // Burning with address 1..5 sends the burn frame after the connect; otherwise the read-address
    // command is sent.
    exchange.exchangeAddress({target(), burn ? std::optional(WirelessAddress{1, 2, 3, 4, 5}) : std::nullopt});
    clock.advance(800);
    expectSent(command(Command::Connect));
    answer({Answer::Connected});
    expectSent(burn ? burnAddressFrame({1, 2, 3, 4, 5}) : command(Command::ReadAddress));
  }

  // Drives a fresh exchange to stage s; later stages reuse the earlier helpers and stop at the
  // first failed ASSERT.
  void reach(Stage s) {
    switch (s) {
      case Stage::Idle:
        break;
      case Stage::Connecting:
        startUpload(false);
        break;
      case Stage::Erasing:
        startUpload(false);
        answer({Answer::Connected});
        expectSent(command(Command::Erase));
        break;
      case Stage::Streaming:
        streamTo();
        break;
      case Stage::StreamingLast:
        streamToLast();
        break;
      case Stage::Ending:
        streamToLast();
        answer({Answer::PacketReceived});
        expectSent(command(Command::End));
        break;
      case Stage::ClosingAfterSendOk:
        // Ending is reached first, then its DD answer closes with the success status.
        reach(Stage::Ending);
        answer({Answer::End});
        ASSERT_EQ(status(), "Send OK !");
        break;
      case Stage::ClosingAfterWatchdog:
        streamTo();
        // 5000 ms with no answer trips the watchdog and the upload fails.
        clock.advance(5000);
        ASSERT_EQ(status(), ownText(link_text::kSendFailed));
        break;
      case Stage::ClosingAfterWatchdogAtLastPacket:
        streamToLast();
        clock.advance(5000);
        ASSERT_EQ(status(), ownText(link_text::kSendFailed));
        break;
      case Stage::ClosingAfterNoConnection:
        startUpload(false);
        // Ten connect periods of 800 ms without an answer give up; sent() drains the repeated
        // connect frames so the row checks only new bytes.
        clock.advance(10 * 800);
        sent();
        ASSERT_EQ(status(), ownText(link_text::kNoConnection));
        break;
      case Stage::ClosingAfterFailureAnswer:
        streamTo();
        answer({Answer::ReceptionFailed});
        ASSERT_EQ(status(), ownText(link_text::kReceptionFailed));
        break;
      case Stage::ClosingAfterWrongModel:
        startUpload(false);
        // The same bytes as the catalogue's 7E answer end the exchange with the wrong-model
        // status.
        answer({Answer::PacketSize, 0x00, 0xC8});
        ASSERT_EQ(status(), ownText(link_text::kWrongModel));
        break;
      case Stage::ClosingAfterAllZonesWatchdog:
        streamTo(true);
        ASSERT_TRUE(link().allZonesUpload);
        clock.advance(5000);
        ASSERT_EQ(status(), ownText(link_text::kSendFailed));
        break;
      case Stage::SettingsHandshake:
        startSettings();
        break;
      case Stage::SettingsFrameSent:
        startSettings();
        answer({Answer::ZoneModeHandshake});
        expectSent(zoneModeSettingsFrame(kValues));
        break;
      case Stage::SettingsFrameSentAfterAllZonesFailure:
        // An all-zones upload fails on packet 0; 500 ms later a trigger-panel settings exchange
        // starts and reaches its frame sent on that state.
        streamTo(true);
        answer({Answer::ReceptionFailed});
        clock.advance(500);
        ASSERT_TRUE(exchange.sendSettings({target(), SettingsPanel::Trigger, {kValues.begin(), kValues.end()}}));
        clock.advance(300);
        expectSent(settingsHandshakeFrame());
        answer({Answer::TriggerHandshake});
        expectSent(triggerSettingsFrame(kValues));
        break;
      case Stage::AddressRead:
        startAddress(false);
        break;
      case Stage::AddressBurn:
        startAddress(true);
        break;
    }
  }
};

// What one row does at its stage: give an answer, or act as the user.
struct Event {
  // Becomes part of the test name.
  std::string name;
  std::function<void(PhaseTable&)> run;
};

Event answerEvent(const std::string& name) {
  // The name is copied into the lambda, so the Event owns it.
  return {name, [name](PhaseTable& t) { t.deliver(answerNamed(name)); }};
}

// Hangs up the controller side, then lets real time pass, up to 5 s, until the engine has seen the
// port close.
const Event kHangUp{"HangUp", [](PhaseTable& t) {
                      t.line->hangUp();
                      const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
                      while (t.portOpen() && std::chrono::steady_clock::now() < end) t.settle(1);
                    }};
// 500 ms after an ending, still within its close time, a new upload is started.
const Event kRetryAfterHalfASecond{"RetryAfterHalfASecond", [](PhaseTable& t) {
                                     t.clock.advance(500);
                                     t.exchange.upload(t.uploadRequest(false));
                                   }};
const Event kSettingsSend{"SettingsSend", [](PhaseTable& t) {
                            // A second exchange is refused with false while one runs.
                            EXPECT_FALSE(t.exchange.sendSettings({t.target(), SettingsPanel::Trigger, {1, 2, 3}}));
                          }};
const Event kAddressRead{"AddressRead", [](PhaseTable& t) { t.exchange.exchangeAddress({t.target(), std::nullopt}); }};

// A marker that cannot be a real status, meaning the status before the event is kept.
const std::string kSame = "<the status before>";

// What one event at one stage must lead to; more adds row-specific checks, and label gives the row
// a Fault prefix.
struct Row {
  Stage stage;
  Event event;
  std::string status;             // kSame: unchanged
  std::function<Bytes(const PhaseTable&)> sent;  // nullptr: nothing
  Timers timers;
  LinkPhase phase;
  bool portOpen;
  std::function<void(PhaseTable&)> more = nullptr;  // what else the row shows
  std::string label = "";                           // the fault the row pins down
};

// The expected frames need the fixture, so rows hold functions that build them at check time.
std::function<Bytes(const PhaseTable&)> command(std::uint8_t code) {
  return [code](const PhaseTable& t) { return t.command(code); };
}
std::function<Bytes(const PhaseTable&)> packet(int k) {
  return [k](const PhaseTable& t) { return t.packet(k); };
}
std::function<Bytes(const PhaseTable&)> frame(Bytes bytes) {
  return [bytes](const PhaseTable&) { return bytes; };
}

// Verification and storage failures are appended to the status already shown, after a space.
const std::string kVerification = " " + ownText(link_text::kVerificationFailed);
const std::string kStorage = " " + ownText(link_text::kStorageFailed);

void nothingMoreIsSentFor(PhaseTable& t, int ms) {
  // Moves the virtual clock and expects no frame within 50 ms of real time.
  t.clock.advance(ms);
  EXPECT_TRUE(t.sent(50).empty());
}

const std::vector<Row>& rows() {
  using S = Stage;
  using P = LinkPhase;
  // Built once and shared by all parameterized tests; rows are grouped by the exchange and fault
  // they pin down.
  static const std::vector<Row> table = {
      // The upload, step by step.
      {S::Connecting, answerEvent("8F"), "连接成功正在檫除原花样分区请稍后！", command(Command::Erase), kWatchdogOnly, P::Erasing, true},
      {S::Connecting, answerEvent("7E"), ownText(link_text::kWrongModel), nullptr, kCloseOnly, P::Closing, true,
       [](PhaseTable& t) {
         // The model reported is the one carried in the 7E answer.
         EXPECT_EQ(t.listener.model, 10);
         EXPECT_TRUE(t.listener.isEnabled(Control::ZoneButton)) << "the user is asked to send again";
       }},
      {S::Connecting, answerEvent("FF"), ownText(link_text::kReceptionFailed), nullptr, kCloseOnly, P::Closing, false},
      {S::Erasing, answerEvent("3C"), "檫除花样成功开始发送花样！", packet(0), kWatchdogOnly, P::Streaming, true},
      {S::Erasing, answerEvent("FE"), "连接成功正在檫除原花样分区请稍后！" + kVerification, nullptr, kCloseOnly, P::Closing, false},
      {S::Streaming, answerEvent("AA"), "0", packet(1), kWatchdogOnly, P::Streaming, true},
      {S::Streaming, answerEvent("FF"), ownText(link_text::kReceptionFailed), nullptr, kCloseOnly, P::Closing, false,
       [](PhaseTable& t) {
         EXPECT_TRUE(t.listener.isEnabled(Control::AllZonesButton) && t.listener.isEnabled(Control::ZoneButton) &&
                     t.listener.isEnabled(Control::PortList));
         EXPECT_FALSE(t.listener.portIsHeld);
       }},
      {S::Streaming, answerEvent("AF"), ownText(link_text::kReceptionFailed), nullptr, kCloseOnly, P::Closing, false},
      {S::Streaming, answerEvent("FE"), "檫除花样成功开始发送花样！" + kVerification, nullptr, kCloseOnly, P::Closing, false},
      {S::Streaming, answerEvent("55"), "檫除花样成功开始发送花样！" + kStorage, nullptr, kCloseOnly, P::Closing, false},
      {S::StreamingLast, answerEvent("AA"), "2", command(Command::End), kWatchdogOnly, P::Ending, true},
      {S::Ending, answerEvent("DD"), "Send OK !", nullptr, kCloseOnly, P::Closing, true,
       [](PhaseTable& t) {
         // The log ends with END-OK and the buttons stay locked until the close; 2000 ms later the
         // port is closed, the buttons are back and the phase is Idle.
         EXPECT_EQ(t.listener.log.back(), "END-OK");
         EXPECT_FALSE(t.listener.isEnabled(Control::ZoneButton)) << "back with the close";
         t.clock.advance(2000);
         EXPECT_FALSE(t.portOpen());
         EXPECT_TRUE(t.listener.isEnabled(Control::ZoneButton));
         EXPECT_EQ(t.link().phase, LinkPhase::Idle);
       }},
      {S::Ending, answerEvent("AA"), kSame, nullptr, kWatchdogOnly, P::Ending, true},
      {S::Ending, answerEvent("55"), "2" + kStorage, nullptr, kCloseOnly, P::Closing, false},

      // Fault 1: a DD that is not the answer to the end command ends nothing.
      {S::Streaming, answerEvent("DD"), kSame, nullptr, kWatchdogOnly, P::Streaming, true,
       [](PhaseTable& t) {
         // The stray DD left the watchdog running, so the upload still fails 5000 ms later.
         t.clock.advance(5000);
         EXPECT_EQ(t.status(), ownText(link_text::kSendFailed)) << "the stalled upload fails";
       },
       "fault 1"},
      {S::StreamingLast, answerEvent("DD"), kSame, nullptr, kWatchdogOnly, P::Streaming, true, nullptr, "fault 1"},

      // Fault 2: the all-zones flag ends with its exchange.
      {S::ClosingAfterAllZonesWatchdog, answerEvent("DD"), kSame, nullptr, kCloseOnly, P::Closing, true,
       [](PhaseTable& t) {
         // The watchdog failure cleared the all-zones flag and zone, so the late DD starts no zone
         // 1 and nothing is sent across the close time.
         EXPECT_FALSE(t.link().allZonesUpload);
         EXPECT_EQ(t.link().uploadZone, 0);
         nothingMoreIsSentFor(t, 1600);
       },
       "fault 2"},
      {S::SettingsFrameSentAfterAllZonesFailure, answerEvent("DD"), "Send OK !", nullptr, kCloseOnly, P::Closing, true,
       [](PhaseTable& t) {
         // After the settings exchange ends, no next zone of the failed all-zones upload is
         // started.
         EXPECT_EQ(t.link().uploadZone, 0) << "no next zone";
         nothingMoreIsSentFor(t, 1600);
       },
       "fault 2"},

      // Fault 3: a send within the close time of the last exchange is not cut short by it.
      {S::ClosingAfterFailureAnswer, kRetryAfterHalfASecond, "连接控制器。。。", nullptr, kConnectOnly, P::Connecting, true,
       [](PhaseTable& t) {
         // 1600 ms after the retry is past where the old close timer would have fired: the port
         // stays open and held, the status shows attempt 2, and two connect frames were sent.
         t.clock.advance(1600);  // past the old close time
         EXPECT_TRUE(t.portOpen());
         EXPECT_TRUE(t.listener.portIsHeld);
         EXPECT_FALSE(t.listener.isEnabled(Control::ZoneButton));
         EXPECT_EQ(t.status(), "连接控制器。。。2");
         // Two connect frames back to back, one for each connect attempt.
         Bytes two = t.command(Command::Connect);
         two.insert(two.end(), two.begin(), two.end());
         EXPECT_EQ(t.sent(), two);
       },
       "fault 3"},
      {S::ClosingAfterWrongModel, kRetryAfterHalfASecond, "连接控制器。。。", nullptr, kConnectOnly, P::Connecting, true,
       [](PhaseTable& t) {
         t.clock.advance(1600);
         EXPECT_TRUE(t.portOpen());
         EXPECT_TRUE(t.listener.portIsHeld);
         EXPECT_EQ(t.status(), "连接控制器。。。2");
       },
       "fault 3"},

      // Fault 4: after the watchdog or the connect failure, late answers act no more.
      {S::ClosingAfterWatchdog, answerEvent("AA"), kSame, nullptr, kCloseOnly, P::Closing, true, nullptr, "fault 4"},
      {S::ClosingAfterWatchdog, answerEvent("3C"), kSame, nullptr, kCloseOnly, P::Closing, true, nullptr, "fault 4"},
      {S::ClosingAfterWatchdogAtLastPacket, answerEvent("AA"), kSame, nullptr, kCloseOnly, P::Closing, true, nullptr,
       "fault 4"},
      {S::ClosingAfterNoConnection, answerEvent("8F"), kSame, nullptr, kCloseOnly, P::Closing, true, nullptr, "fault 4"},

      // Fault 5: a device lost after the end keeps the end's status.
      {S::ClosingAfterSendOk, kHangUp, "Send OK !", nullptr, kCloseOnly, P::Closing, false,
       [](PhaseTable& t) {
         // The hang-up released the port, yet after the close time the status is still Send OK,
         // the phase is Idle and the buttons are enabled.
         EXPECT_FALSE(t.listener.portIsHeld);
         t.clock.advance(2000);
         EXPECT_EQ(t.status(), "Send OK !");
         EXPECT_EQ(t.link().phase, LinkPhase::Idle);
         EXPECT_TRUE(t.listener.isEnabled(Control::AllZonesButton) && t.listener.isEnabled(Control::ZoneButton));
       },
       "fault 5"},
      {S::Streaming, kHangUp, ownText(link_text::kDeviceLost), nullptr, kCloseOnly, P::Closing, false},

      // A new exchange waits for the running one to end.
      {S::Streaming, kSettingsSend, kSame, nullptr, kWatchdogOnly, P::Streaming, true},
      {S::Streaming, kAddressRead, kSame, nullptr, kWatchdogOnly, P::Streaming, true},
      {S::SettingsHandshake, kAddressRead, kSame, nullptr, {false, false, false, true}, P::SettingsHandshake, true},

      // The settings exchange.
      // The zone-mode panel's handshake: the trigger answer writes nothing.
      {S::SettingsHandshake, answerEvent("EB"), "控制器型号错误请重新发送！", nullptr, kCloseOnly, P::Closing, true,
       [](PhaseTable& t) { EXPECT_EQ(t.link().settingsPanel, SettingsPanel::ZoneMode); }},
      {S::SettingsHandshake, answerEvent("E1"), kSame, frame(zoneModeSettingsFrame(kValues)), kWatchdogOnly,
       P::SettingsFrameSent, true},
      {S::SettingsFrameSent, answerEvent("DD"), "Send OK !", nullptr, kCloseOnly, P::Closing, true,
       [](PhaseTable& t) { nothingMoreIsSentFor(t, 1600); }},

      // The wireless address.
      {S::AddressRead, answerEvent("Address"), ownText(link_text::kAddressRead), nullptr, kCloseOnly, P::Closing, true,
       [](PhaseTable& t) {
         // The address read from the 0x0A to 0x32 bytes of the Address answer.
         EXPECT_EQ(t.listener.address, (WirelessAddress{10, 20, 30, 40, 50}));
         EXPECT_TRUE(t.listener.isEnabled(Control::AllZonesButton) && t.listener.isEnabled(Control::ZoneButton));
       }},
      {S::AddressRead, answerEvent("FF"), ownText(link_text::kReceptionFailed), nullptr, kCloseOnly, P::Closing, false},
      {S::AddressBurn, answerEvent("2D"), ownText(link_text::kAddressBurned), nullptr, kCloseOnly, P::Closing, true},
  };
  return table;
}

// Stage and event names; a labelled row gets "FaultN_" from the label's last character, which
// keeps the names of rows with the same stage and event distinct, as gtest requires.
std::string rowName(const Row& r) {
  std::string name = std::string(stageName(r.stage)) + "_" + r.event.name;
  if (!r.label.empty()) name = "Fault" + r.label.substr(r.label.size() - 1) + "_" + name;
  return name;
}

// Each parameter gets a fresh exchange, since the fixture is built anew for each test.
class AnswerByPhase : public PhaseTable, public ::testing::TestWithParam<Row> {};

// The outcome an exchange reports with the status its end shows.
std::optional<ExchangeOutcome> outcomeOfEndStatus(const std::string& status) {
  using O = ExchangeOutcome;
  // Maps the final status text to the outcome the exchange should report; appended failures are
  // recognised by their suffix.
  const std::pair<std::string, O> ends[] = {
      {ownText(link_text::kSendOk), O::Ok},           {ownText(link_text::kAddressRead), O::Ok},
      {ownText(link_text::kAddressBurned), O::Ok},    {ownText(link_text::kWrongModel), O::WrongModel},
      {ownText(link_text::kReceptionFailed), O::ReceptionFailed}, {ownText(link_text::kDeviceLost), O::DeviceLost},
      {ownText(link_text::kSendFailed), O::SendFailed}};
  for (const auto& [text, outcome] : ends)
    if (status == text) return outcome;
  if (status.ends_with(kVerification)) return O::VerificationFailed;
  if (status.ends_with(kStorage)) return O::StorageFailed;
  return std::nullopt;
}

TEST_P(AnswerByPhase, GivesTheStatusBytesAndTimersOfItsRow) {
  const Row& r = GetParam();
  reach(r.stage);
  if (HasFatalFailure()) return;
  const std::string before = status();
  // Reset so that only a report caused by the event counts.
  listener.outcome.reset();
  r.event.run(*this);
  EXPECT_EQ(status(), r.status == kSame ? before : r.status);
  // Only an event that ends the exchange reports how it ended.
  const bool ends = r.phase == LinkPhase::Closing && r.status != kSame && r.status != before;
  // An event ends the exchange only when it closes it with a new status; a Closing row that keeps
  // the status, such as a late DD, must report no outcome.
  EXPECT_EQ(listener.outcome, ends ? outcomeOfEndStatus(r.status) : std::nullopt);
  // Draining for 50 ms also means an unexpected frame fails the row.
  EXPECT_EQ(sent(50), r.sent ? r.sent(*this) : Bytes{});
  EXPECT_EQ(timers(), r.timers);
  // Phase names compare as strings so a failure prints readable phases.
  EXPECT_EQ(phaseName(link().phase), std::string(phaseName(r.phase)));
  EXPECT_EQ(portOpen(), r.portOpen);
  if (r.more) r.more(*this);
  // No exception dialog may be shown during any row.
  EXPECT_EQ(errorBoxes(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Rows, AnswerByPhase, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<Row>& info) { return rowName(info.param); });

// Every answer a stage does not accept changes nothing: the same status, no
// byte sent, the same timers (the watchdog not restarted), the same phase;
// it is only logged.
class UnacceptedAnswers : public PhaseTable, public ::testing::TestWithParam<Stage> {};

TEST_P(UnacceptedAnswers, ChangeNothingAndAreOnlyLogged) {
  const Stage stage = GetParam();
  reach(stage);
  if (HasFatalFailure()) return;
  // Also lets the connect and handshake timers make their attempts before the snapshot.
  clock.advance(1200);  // so that a restarted watchdog would show a later answer time
  sent(50);             // attempts of the connect or handshake timers
  const std::string before = status();
  const Timers timersBefore = timers();
  const LinkState stateBefore = link();
  const bool openBefore = portOpen();
  int checked = 0;
  // Every unaccepted answer is delivered in turn to the same exchange, so each must leave the
  // state exactly as the snapshot.
  for (const auto& [name, bytes] : answers()) {
    const auto& accepted = acceptedIn(stage);
    if (std::find(accepted.begin(), accepted.end(), name) != accepted.end()) continue;
    ++checked;
    deliver(bytes);
    EXPECT_EQ(status(), before) << name;
    EXPECT_TRUE(sent(30).empty()) << name;
    EXPECT_EQ(timers(), timersBefore) << name;
    EXPECT_EQ(link().phase, stateBefore.phase) << name;
    EXPECT_EQ(link().lastAnswerTime, stateBefore.lastAnswerTime) << name;
    EXPECT_EQ(link().packetIndex, stateBefore.packetIndex) << name;
    EXPECT_EQ(link().allZonesUpload, stateBefore.allZonesUpload) << name;
    EXPECT_EQ(portOpen(), openBefore) << name;
    // The only trace of an ignored answer is a log line naming the phase.
    EXPECT_EQ(listener.log.back(), std::string("ignored while ") + phaseName(stateBefore.phase)) << name;
  }
  // Connecting, the stage that accepts the most, still leaves 8 of the 14 answers, so at least 5
  // shows the loop ran.
  EXPECT_GE(checked, 5);
  EXPECT_EQ(errorBoxes(), 0u);
}

// Stage names are the test names.
INSTANTIATE_TEST_SUITE_P(
    Stages, UnacceptedAnswers,
    ::testing::Values(Stage::Idle, Stage::Connecting, Stage::Erasing, Stage::Streaming, Stage::StreamingLast,
                      Stage::Ending, Stage::ClosingAfterSendOk, Stage::ClosingAfterWatchdog,
                      Stage::ClosingAfterNoConnection, Stage::ClosingAfterFailureAnswer, Stage::SettingsHandshake,
                      Stage::SettingsFrameSent, Stage::AddressRead, Stage::AddressBurn),
    [](const ::testing::TestParamInfo<Stage>& info) { return std::string(stageName(info.param)); });

}  // namespace
}  // namespace hl::test
