// Concurrent writers, the engine's drainers and a steady inbound stream over
// a pseudo-terminal for a bounded time: every byte arrives once, in order.
// Built with -fsanitize=thread (scripts/tsan.sh) it also shows the threads
// share nothing unguarded.
#include <atomic>
#include <map>
#include <mutex>

#include "engine_on_pty.h"

namespace hl::test {
namespace {

using E = SerialEngine;

constexpr int kWriters = 3;
constexpr std::size_t kRecordBytes = 6;  // writer, 4-byte sequence number, check byte
constexpr std::uint32_t kBacklogLimit = 256 * 1024;
constexpr int kTrafficMs = 700;

Bytes recordsOf(std::uint8_t writer, std::uint32_t& sequence, int count) {
  Bytes bytes;
  for (int i = 0; i < count; ++i, ++sequence) {
    const std::uint8_t record[kRecordBytes] = {writer,
                                               static_cast<std::uint8_t>(sequence),
                                               static_cast<std::uint8_t>(sequence >> 8),
                                               static_cast<std::uint8_t>(sequence >> 16),
                                               static_cast<std::uint8_t>(sequence >> 24),
                                               static_cast<std::uint8_t>(writer ^ sequence)};
    bytes.insert(bytes.end(), record, record + kRecordBytes);
  }
  return bytes;
}

// The records as they arrived: each writer's sequence numbers must run 0, 1,
// 2, ... with nothing missing, doubled or torn. Empty when they do.
std::string recordFaults(const Bytes& arrived, const std::uint32_t (&sent)[kWriters]) {
  if (arrived.size() % kRecordBytes != 0) return "a torn record";
  std::uint32_t next[kWriters] = {};
  for (std::size_t at = 0; at < arrived.size(); at += kRecordBytes) {
    const std::uint8_t* r = arrived.data() + at;
    if (r[0] >= kWriters) return "an unknown writer at byte " + std::to_string(at);
    const std::uint32_t sequence = r[1] | r[2] << 8 | r[3] << 16 | static_cast<std::uint32_t>(r[4]) << 24;
    if (sequence != next[r[0]] || r[5] != static_cast<std::uint8_t>(r[0] ^ sequence))
      return "writer " + std::to_string(r[0]) + " record " + std::to_string(sequence) + " where " +
             std::to_string(next[r[0]]) + " was due";
    ++next[r[0]];
  }
  for (int w = 0; w < kWriters; ++w)
    if (next[w] != sent[w]) return "writer " + std::to_string(w) + ": " + std::to_string(sent[w] - next[w]) + " lost";
  return "";
}

TEST_F(EngineOnPty, ConcurrentWritersAndDrainersLoseAndReorderNothing) {
  for (std::uint32_t options : {E::EN_WATCH_THREAD | E::EN_OVERLAPPED_IO | E::EN_TX_BUFFER,
                                E::EN_WATCH_THREAD | E::EN_OVERLAPPED_IO | E::EN_TX_BUFFER | E::EN_WRITE_THREAD,
                                E::EN_WATCH_THREAD | E::EN_OVERLAPPED_IO | E::EN_RX_BUFFER | E::EN_TX_BUFFER |
                                    E::EN_READ_THREAD | E::EN_WRITE_THREAD}) {
    // Overlapped sets only: their write time-out (ten seconds) cannot run
    // out while the collector keeps reading, however loaded the machine.
    SCOPED_TRACE(options);
    engine.SetOptions(options);
    open();

    // The controller side: reads everything the engine sends, and sends a
    // counting stream for the engine to read.
    std::atomic<bool> trafficEnds{false}, collectorEnds{false};
    Bytes arrived;
    std::thread collector([&] {
      while (!collectorEnds) {
        const Bytes piece = pty.receive(20, 1);
        arrived.insert(arrived.end(), piece.begin(), piece.end());
      }
    });
    const std::size_t inbound = 32 * 1024;
    std::thread sender([&] {
      const Bytes in = countingBytes(inbound);
      for (std::size_t at = 0; at < inbound; at += 512) {
        pty.send(Bytes(in.begin() + at, in.begin() + at + 512));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    });

    std::uint32_t sent[kWriters] = {};
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w)
      writers.emplace_back([&, w] {
        std::uint32_t& sequence = sent[w];
        while (!trafficEnds) {
          if (engine.TxBuffered() > kBacklogLimit) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
          }
          const Bytes records = recordsOf(static_cast<std::uint8_t>(w), sequence, 1 + sequence % 50);
          engine.Write(records.data(), static_cast<std::uint32_t>(records.size()));
        }
      });

    // The owner reads the inbound stream meanwhile, and handles notifications.
    Bytes readBack;
    const auto start = SteadyClock::now();
    while (msSince(start) < kTrafficMs || (readBack.size() < inbound && msSince(start) < 20000)) {
      if (msSince(start) >= kTrafficMs) trafficEnds = true;
      std::uint8_t buffer[64];
      const std::uint32_t n = engine.Read(buffer, 64);
      readBack.insert(readBack.end(), buffer, buffer + n);
      app.deliverPostedMessages();
      if (n == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    trafficEnds = true;
    for (std::thread& t : writers) t.join();
    sender.join();

    std::size_t total = 0;
    for (std::uint32_t s : sent) total += s * kRecordBytes;
    const auto drainStart = SteadyClock::now();
    while (msSince(drainStart) < 30000 && (engine.TxBuffered() != 0 || engine.QueueCount(false) != 0))
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    collectorEnds = true;
    collector.join();
    const Bytes rest = collect(pty, total - std::min(total, arrived.size()), 2000);
    arrived.insert(arrived.end(), rest.begin(), rest.end());

    EXPECT_GT(total, 0u);
    EXPECT_EQ(arrived.size(), total);
    EXPECT_EQ(recordFaults(arrived, sent), "");
    EXPECT_EQ(readBack, countingBytes(inbound));
    EXPECT_TRUE(engine.Close(500));
  }
}

}  // namespace
}  // namespace hl::test
