// The engine's direct reads and writes, the writes the device did not take
// at once, and the port's status.
#include <poll.h>

#include <algorithm>

#include "link/serial_engine.h"
#include "link/serial_engine_checks.h"
#include "link/serial_timing.h"

namespace hl {

using namespace serial_timing;

// --- Reading --------------------------------------------------------------------

std::uint32_t SerialEngine::Read(std::uint8_t* buffer, std::uint32_t length, std::uint32_t waitMs) {
  setLastSerialError(0);
  check(buffer != nullptr, EngineCheck::ReadBufferGiven);
  if (options_ & EN_RX_BUFFER) return readRxBuffer(buffer, length);
  if (length != 0) receivePending_ = false;  // bytes arriving from now on are reported again
  std::uint32_t count = 0;
  ReadDirect(buffer, length, waitMs, count);
  return count;
}

bool SerialEngine::ReadDirect(std::uint8_t* buffer, std::uint32_t n, std::uint32_t waitMs, std::uint32_t& count) {
  check(IsOpen(), EngineCheck::OpenForRead);
  count = 0;
  if (n == 0) return true;
  takeLineErrors();  // cleared before every read; no read is ever pending here to abort
  const int intervalMs = static_cast<int>(timeouts_.readIntervalMs);
  const int totalMs = static_cast<int>(timeouts_.readTotalConstantMs + timeouts_.readTotalPerByteMs * n);
  long got = 0;
  if (!(options_ & EN_OVERLAPPED_IO)) {
    got = device_.readTimed(buffer, n, intervalMs, totalMs);  // the wait is the port's time-outs alone
    check(got >= 0, EngineCheck::SynchronousReadCompleted);
  } else if (waitMs == kInfiniteWait) {
    got = device_.readTimed(buffer, n, intervalMs, totalMs);
    check(got >= 0, EngineCheck::ReadCompleted);
  } else {
    got = readBounded(buffer, n, waitMs);
  }
  count = static_cast<std::uint32_t>(got);
  bytesIn_ += count;
  return true;
}

long SerialEngine::readBounded(std::uint8_t* buffer, std::uint32_t n, std::uint32_t waitMs) {
  // Up to n bytes within waitMs in all, with no interval limit. A wait too
  // short to be worth a wait takes what has arrived.
  long got = 0;
  if (waitMs <= kShortestReadWaitMs) {
    const long queued = device_.queueCount(true);
    check(queued >= 0, EngineCheck::BoundedReadStarted);
    const long now = std::min<long>(queued, n);
    if (now == 0) return 0;
    got = device_.readTimed(buffer, static_cast<std::size_t>(now), kShortestReadWaitMs, kShortestReadWaitMs);
  } else {
    got = device_.readTimed(buffer, n, static_cast<int>(waitMs), static_cast<int>(waitMs));
  }
  check(got >= 0, EngineCheck::BoundedReadStarted);
  return got;
}

// --- Writing --------------------------------------------------------------------

std::uint32_t SerialEngine::Write(const std::uint8_t* buffer, std::uint32_t length) {
  setLastSerialError(0);
  if (length > 0 && (options_ & EN_TX_BUFFER)) {
    writeTxBuffer(buffer, length);
    return 0;
  }
  return WriteDirect(buffer, length);
}

std::uint32_t SerialEngine::WriteDirect(const std::uint8_t* buffer, std::uint32_t n) {
  return writeDirect(buffer, n, workersFinishWrites() ? Finish::OnePass : Finish::UntilDone);
}

bool SerialEngine::workersFinishWrites() const {
  return (options_ & EN_OVERLAPPED_IO) && (options_ & (EN_WATCH_THREAD | EN_WRITE_THREAD)) && threadsRunning_;
}

std::uint32_t SerialEngine::writeDirect(const std::uint8_t* buffer, std::uint32_t n, Finish finish) {
  check(IsOpen(), EngineCheck::OpenForWrite);
  if (n == 0) return 0;
  takeLineErrors();
  const std::uint32_t writtenAtOnce = queueWrite(buffer, n);
  bytesOut_ += n;
  // The watch thread may be in a wait that nothing else ends: wake it to
  // look for the transmit queue running empty.
  if (!txWatched_.exchange(true)) outputWake_.set();
  if (writtenAtOnce == n) return n;
  if (finish == Finish::OnePass) {
    // The workers finish it: the watch thread on its next pass, the write
    // thread in its drain loop.
    outputWake_.set();
    if (options_ & EN_WRITE_THREAD) writeWake_.set();
  } else {
    drainPendingWrite(finish);
  }
  return writtenAtOnce;
}

std::uint32_t SerialEngine::queueWrite(const std::uint8_t* buffer, std::uint32_t n) {
  std::lock_guard lock(pendingWrite_.mutex);
  long taken = 0;
  if (pendingWrite_.bytes.empty()) {  // bytes still queued go first
    taken = device_.writeSome(buffer, n);
    check(taken >= 0, EngineCheck::WriteAccepted);
  }
  if (static_cast<std::uint32_t>(taken) == n) return n;
  pendingWrite_.bytes.insert(pendingWrite_.bytes.end(), buffer + taken, buffer + n);
  pendingWrite_.deadlineMs = nowMs() + writeTimeoutMs(n);
  return 0;
}

void SerialEngine::drainPendingWrite(Finish finish, std::int64_t untilMs) {
  for (;;) {
    std::unique_lock lock(pendingWrite_.mutex);
    std::deque<std::uint8_t>& bytes = pendingWrite_.bytes;
    if (bytes.empty() || !IsOpen()) return;
    const std::int64_t deadline = std::min(pendingWrite_.deadlineMs, untilMs);
    if (nowMs() > deadline) {  // the write timed out; what is left is dropped
      bytes.clear();
      return;
    }
    std::vector<std::uint8_t> chunk(bytes.begin(), bytes.begin() + std::min<std::size_t>(bytes.size(), 4096));
    const long taken = device_.writeSome(chunk.data(), chunk.size());
    if (taken < 0) {
      bytes.clear();
      return;
    }
    bytes.erase(bytes.begin(), bytes.begin() + taken);
    if (bytes.empty() || finish == Finish::OnePass) return;
    lock.unlock();
    if (finish == Finish::UntilDoneOrStop && !threadsRunning_) return;
    pollfd p{device_.fd(), POLLOUT, 0};
    ::poll(&p, 1, static_cast<int>(std::clamp<std::int64_t>(deadline - nowMs(), 1, kWritePollMs)));
    if (finish == Finish::UntilDoneOrStop && !threadsRunning_) return;
  }
}

std::size_t SerialEngine::pendingWriteSize() {
  std::lock_guard lock(pendingWrite_.mutex);
  return pendingWrite_.bytes.size();
}

// --- Status -------------------------------------------------------------------

std::uint32_t SerialEngine::takeLineErrors() {
  std::lock_guard lock(lineErrorMutex_);
  const std::uint32_t bits = pendingLineErrors_ | device_.takeLineErrors();
  pendingLineErrors_ = 0;
  return bits;
}

std::uint32_t SerialEngine::QueueCount(bool input) {
  setLastSerialError(0);
  check(IsOpen(), EngineCheck::OpenForQueueCount);
  const long count = device_.queueCount(input);
  if (count < 0) return 0xFFFFFFFF;
  if (!input)  // bytes the engine still holds count as queued
    return static_cast<std::uint32_t>(count + pendingWriteSize() + txBuffer_.Size());
  return static_cast<std::uint32_t>(count);
}

std::uint32_t SerialEngine::ReadableCount() {
  if (!(options_ & EN_RX_BUFFER)) return QueueCount(true);
  setLastSerialError(0);
  check(IsOpen(), EngineCheck::OpenForQueueCount);
  return rxBuffer_.Size();
}

std::uint32_t SerialEngine::LineErrors() {
  setLastSerialError(0);
  check(IsOpen(), EngineCheck::OpenForLineErrors);
  return takeLineErrors();
}

std::uint32_t SerialEngine::ModemStatus() {
  setLastSerialError(0);
  check(IsOpen(), EngineCheck::OpenForModemStatus);
  return modemBits();
}

}  // namespace hl
