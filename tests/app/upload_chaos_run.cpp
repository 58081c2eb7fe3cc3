// Many exchanges through the window against the simulated controller on a
// pseudo-terminal (zone uploads, all-zones uploads, trigger and zone-mode
// sends, address reads), each with faults drawn at random from the
// simulator's list. Whatever the faults, an exchange ends either in success
// with the controller holding exactly what was sent (every image equal to
// the encoder's, the settings frame of the lists shown) or in a failure
// status with the port closed and the buttons enabled once the close has
// run; answers still on their way after the end change nothing. Afterwards
// no thread or descriptor is left behind, and no turn of the window's thread
// took 100 ms or more.
//
// Seeded: HUELOOM_CHAOS_SEED and HUELOOM_CHAOS_UPLOADS replay or widen a run.
// The virtual clock jumps ahead only while nothing moves on the line, so the
// watchdog sees the controller's silences and never the machine's load.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>

#include "app/controller_settings.h"
#include "upload_fixture.h"

namespace hl::test {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kZones = 6;            // model 0 sends zones 0 to 5
constexpr int kLateAnswerMs = 200;   // real time; the watchdog comes first
constexpr int kJumpMs = 800;         // virtual time per quiet moment

std::size_t entriesIn(const char* folder) {
  const std::filesystem::directory_iterator entries(folder);
  return static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
}

unsigned fromEnvironment(const char* name, unsigned fallback) {
  const char* text = std::getenv(name);
  return text ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : fallback;
}

struct Faults {
  sim::ControllerBehaviour behaviour;
  std::string name;
};

struct ChaosRun : UploadFixture, ::testing::Test {
  std::mt19937 random{fromEnvironment("HUELOOM_CHAOS_SEED", 20240611)};
  std::vector<PatternImage> expected;  // per zone
  std::map<std::string, int> outcomes;
  double longestTurnMs = 0;  // the window's thread, delivering messages or running timers

  // Runs one turn of the window's thread, timing it.
  void turn(const std::function<void()>& work) {
    const auto before = Clock::now();
    work();
    longestTurnMs = std::max(longestTurnMs, std::chrono::duration<double, std::milli>(Clock::now() - before).count());
  }

  bool chance(int percent) { return std::uniform_int_distribution<int>(0, 99)(random) < percent; }
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

  Faults drawFaults(int packets) {
    Faults f;
    sim::ControllerBehaviour& b = f.behaviour;
    const auto add = [&](const std::string& what) { f.name += (f.name.empty() ? "" : " ") + what; };
    b.seed = static_cast<unsigned>(random());
    if (chance(20)) b.duplicate = true, add("--duplicate");
    if (chance(20)) b.garbage = true, add("--garbage");
    if (chance(20)) b.strayEndAtPacket = below(packets), add("--stray-dd-at " + std::to_string(*b.strayEndAtPacket));
    if (chance(10)) {
      b.lateAtPacket = below(packets);
      b.lateAnswerMs = kLateAnswerMs;
      add("--late-answer --late-at " + std::to_string(*b.lateAtPacket));
    }
    if (chance(10)) {
      static const std::uint8_t failures[] = {0xFF, 0xAF, 0xFE, 0x55};
      b.failAtPacket = below(packets);
      b.failAnswer = failures[below(4)];
      add("--fail-at " + std::to_string(*b.failAtPacket));
    }
    if (chance(10)) b.dropAtPacket = below(packets), add("--drop-at " + std::to_string(*b.dropAtPacket));
    if (chance(5)) b.vanishAtPacket = below(packets), add("--vanish-at " + std::to_string(*b.vanishAtPacket));
    if (chance(3)) b.silent = true, add("--silent");
    if (chance(15)) b.answerDelayMs = 1 + below(3), add("--delay");
    return f;
  }

  std::size_t lineActivity() const {
    const SerialEngine& engine = f->link.link.engine;
    return controller->bytesReceived() + controller->bytesSent() + engine.BytesOut() + engine.BytesIn();
  }

  // Bytes that arrived but wait for the line to go quiet before the window
  // reads them: an answer still on its way.
  bool answerWaiting() const {
    SerialEngine& engine = f->link.link.engine;
    if (!engine.IsOpen()) return false;
    const std::uint32_t waiting = engine.ReadableCount();
    return waiting > 0 && waiting != 0xFFFFFFFF;  // all ones: a device gone, reported on its own
  }

  // Delivers messages until done; moves the virtual clock on only when no
  // byte moved for a few real milliseconds and no answer is due.
  bool runUntil(const std::function<bool()>& done) {
    const auto cap = Clock::now() + std::chrono::seconds(20);
    std::size_t last = lineActivity();
    auto quietSince = Clock::now();
    while (!done()) {
      if (Clock::now() > cap) return false;
      turn([&] { app.deliverPostedMessages(); });
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      const std::size_t now = lineActivity();
      if (now != last || app.pendingMessageCount() > 0 || controller->holdsAnswer() || answerWaiting()) {
        last = now;
        quietSince = Clock::now();
      } else if (Clock::now() - quietSince >= std::chrono::milliseconds(3)) {
        turn([&] { clock.advance(kJumpMs); });
        last = lineActivity();
        quietSince = Clock::now();
      }
    }
    return true;
  }

  bool holdsWholeImages(int firstZone, int lastZone) const {
    const auto images = controller->images();
    for (int zone = firstZone; zone <= lastZone; ++zone) {
      const auto found = std::find_if(images.rbegin(), images.rend(), [&](const auto& i) { return i.zone == zone; });
      if (found == images.rend() || found->bytes != expected[static_cast<std::size_t>(zone)]) return false;
    }
    return true;
  }

  void upload(int index) {
    const bool allZones = chance(10);
    const int zone = allZones ? 0 : below(kZones);
    const int packets = static_cast<int>(expected[static_cast<std::size_t>(zone)].size() / 500 + 1);
    const Faults faults = drawFaults(packets);
    const std::string what = "upload " + std::to_string(index) + (allZones ? " all zones" : " zone " + std::to_string(zone)) +
                             " [" + faults.name + "]";
    const std::string ended = exchange(what, faults.behaviour, [&] {
      if (allZones) {
        f->BitBtn5->userClick();
      } else {
        f->TabControl1->userSelectTab(zone);
        f->BitBtn7->userClick();
      }
    });
    const bool whole = holdsWholeImages(zone, allZones ? kZones - 1 : zone);
    if (ended == ownText(link_text::kSendOk)) {
      EXPECT_TRUE(whole) << what << ": \"Send OK !\" for an image the controller did not receive whole";
      ++outcomes["upload: Send OK ! (image equal to the encoder's)"];
    } else {
      EXPECT_TRUE(isFailureStatus(ended)) << what << ": " << ended;
      ++outcomes["upload failure: " + ended + (whole ? " (the controller had the whole image)" : "")];
    }
    controller.reset();
  }

  // Faults a settings or address exchange can meet: its frames are no packets.
  Faults drawExchangeFaults(std::uint8_t handshakeAnswer) {
    Faults f = drawFaults(1);
    f.behaviour.failAtPacket.reset();
    f.behaviour.strayEndAtPacket.reset();
    f.behaviour.lateAtPacket.reset();
    f.behaviour.dropAtPacket.reset();
    f.behaviour.vanishAtPacket.reset();
    f.behaviour.handshakeAnswer = handshakeAnswer;
    if (chance(5)) f.behaviour.handshakeAnswer ^= 0xEB ^ 0xE1, f.name += " (the other panel's handshake answer)";
    return f;
  }

  void sendSettings(int index, bool triggers) {
    const Faults faults = drawExchangeFaults(triggers ? 0xEB : 0xE1);
    const std::string what =
        (triggers ? "trigger send " : "zone-mode send ") + std::to_string(index) + " [" + faults.name + "]";
    const std::vector<TComboBox*> lists = triggers ? triggerListsInFrameOrder(*f) : zoneModeListsInFrameOrder(*f);
    for (TComboBox* list : lists) list->setItemIndex(below(list->itemCount()));
    const std::string ended = exchange(what, faults.behaviour, [&] { (triggers ? f->Button19 : f->Button23)->userClick(); });
    if (ended == ownText(link_text::kSendOk)) {
      const auto frames = controller->settingsFrames();
      ASSERT_EQ(frames.size(), 1u) << what;
      std::vector<std::uint8_t> shown;
      for (const TComboBox* list : lists) shown.push_back(static_cast<std::uint8_t>(list->itemIndex()));
      EXPECT_EQ(std::vector<std::uint8_t>(frames[0].begin() + 3, frames[0].end() - 1), shown) << what;
      ++outcomes["settings: Send OK ! (the frame of the lists shown)"];
    } else {
      EXPECT_TRUE(isFailureStatus(ended) || ended == ownText(link_text::kWrongModel)) << what << ": " << ended;
      ++outcomes["settings failure: " + ended];
    }
    controller.reset();
  }

  void readAddress(int index) {
    const Faults faults = drawExchangeFaults(0xEB);
    const std::string what = "address read " + std::to_string(index) + " [" + faults.name + "]";
    for (TComboBox* field : {f->add1, f->add2, f->add3, f->add4, f->add5}) field->setText("0");
    const std::string ended = exchange(what, faults.behaviour, [&] { f->Button1->userClick(); });
    if (ended == ownText(link_text::kAddressRead)) {
      EXPECT_EQ(f->add1->text() + "." + f->add2->text() + "." + f->add3->text() + "." + f->add4->text() + "." +
                    f->add5->text(),
                dottedAddress(controller->address()))
          << what;
      ++outcomes["address: read (the controller's address)"];
    } else {
      EXPECT_TRUE(isFailureStatus(ended)) << what << ": " << ended;
      ++outcomes["address failure: " + ended];
    }
    controller.reset();
  }

  // Starts an exchange against a new simulated controller, runs it to its
  // end and checks what every end must leave; gives the status it ended in.
  std::string exchange(const std::string& what, const sim::ControllerBehaviour& behaviour,
                       const std::function<void()>& press) {
    const std::size_t errorsBefore = errorBoxes();
    controller = std::make_unique<sim::PtyController>(behaviour);
    f->ComboBox5->setText(controller->devicePath());
    turn(press);
    const ControllerExchange& link = f->link.link;
    EXPECT_TRUE(runUntil([&] { return !link.exchangeRunning(); })) << what << ": still " << phaseName(link.state.phase);
    const std::string ended = status();
    const std::uint32_t bytesOut = link.engine.BytesOut();

    // Late answers, copies and garbage still on their way change nothing.
    const auto cap = Clock::now() + std::chrono::seconds(3);
    while (controller->holdsAnyAnswer() && Clock::now() < cap) settle(2);
    settle(5);
    EXPECT_EQ(status(), ended) << what;
    EXPECT_EQ(link.engine.BytesOut(), bytesOut) << what << ": sent after the end";
    EXPECT_EQ(link.state.phase, LinkPhase::Closing) << what;

    clock.advance(2000);
    EXPECT_FALSE(link.engine.IsOpen()) << what;
    EXPECT_EQ(f->Shape1->brushColor(), clWhite) << what;
    EXPECT_TRUE(f->BitBtn5->enabled() && f->BitBtn7->enabled() && f->ComboBox5->enabled() && f->GroupBox5->enabled())
        << what;

    const auto errors = dialogs.shownOf(ScriptedDialogHost::Kind::Exception);
    EXPECT_EQ(errors.size(), errorsBefore) << what << ": " << (errors.empty() ? "" : errors.back().text);
    return ended;
  }

  void anyExchange(int index) {
    const int kind = below(100);
    if (kind < 70) upload(index);
    else if (kind < 80) sendSettings(index, true);
    else if (kind < 88) sendSettings(index, false);
    else readAddress(index);
  }

  static bool isFailureStatus(const std::string& text) {
    for (const std::string& failure : {ownText(link_text::kSendFailed), ownText(link_text::kNoConnection), ownText(link_text::kReceptionFailed),
                                ownText(link_text::kDeviceLost), ownText(link_text::kVerificationFailed),
                                ownText(link_text::kStorageFailed), ownText(link_text::kPortError)})
      if (text.find(failure) != std::string::npos) return true;
    return false;
  }
};

TEST_F(ChaosRun, EveryExchangeEndsInSuccessWithWhatWasSentOrInAClosedFailure) {
  const unsigned seed = fromEnvironment("HUELOOM_CHAOS_SEED", 20240611);
  const unsigned uploads = fromEnvironment("HUELOOM_CHAOS_UPLOADS", 500);
  startWindow(0, 10, 1);
  for (int zone = 0; zone < kZones; ++zone)  // from one packet in zone 0 to three in zone 5
    for (int frame = 0; frame < 10 + 6 * zone; ++frame)
      setGridCell(f->project, zone, 3 + frame % 10, 2 + frame, 0x010203 * (zone + 1) + frame);
  for (int zone = 0; zone < kZones; ++zone) expected.push_back(expectedImage(zone));
  ASSERT_EQ(expected[0].size() / 500 + 1, 1u);
  ASSERT_EQ(expected[kZones - 1].size() / 500 + 1, 3u);

  const std::size_t threadsBefore = entriesIn("/proc/self/task"), descriptorsBefore = entriesIn("/proc/self/fd");
  const auto start = Clock::now();
  for (unsigned i = 0; i < uploads && !HasFatalFailure(); ++i) anyExchange(static_cast<int>(i));
  const auto seconds = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count() / 1000.0;

  std::cout << "chaos run, seed " << seed << ", " << uploads << " exchanges, " << seconds
            << " s, longest turn of the window's thread " << longestTurnMs << " ms:\n";
  int total = 0;
  for (const auto& [outcome, count] : outcomes) {
    std::cout << "  " << count << "  " << outcome << '\n';
    total += count;
  }
  EXPECT_EQ(total, static_cast<int>(uploads));
  EXPECT_GT(outcomes["upload: Send OK ! (image equal to the encoder's)"], 0);
  EXPECT_GT(outcomes["settings: Send OK ! (the frame of the lists shown)"], 0);
  EXPECT_GT(outcomes["address: read (the controller's address)"], 0);
  EXPECT_EQ(errorBoxes(), 0u);
  EXPECT_EQ(entriesIn("/proc/self/task"), threadsBefore) << "threads left running";
  EXPECT_EQ(entriesIn("/proc/self/fd"), descriptorsBefore) << "descriptors left open";
  EXPECT_LT(longestTurnMs, 100.0);
}

}  // namespace
}  // namespace hl::test
