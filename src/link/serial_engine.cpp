// The engine's checks, opening and closing, threads, reads and writes.
#include "link/serial_engine.h"

#include <poll.h>

#include <cerrno>

#include "link/serial_engine_checks.h"
#include "link/serial_timing.h"
#include "platform/errors.h"
#include "platform/port_table.h"

namespace hl {

using namespace serial_timing;

namespace {

// Modes whose byte queues and threads come with the buffered engine.
constexpr std::uint32_t kNotBuiltOptions = SerialEngine::EN_RX_BUFFER | SerialEngine::EN_TX_BUFFER |
                                           SerialEngine::EN_WRITE_THREAD | SerialEngine::EN_START_SUSPENDED;

}  // namespace

// --- Construction, options, owner ------------------------------------------

SerialEngine::SerialEngine(Application& app, std::uint32_t options) : app_(app) {
  InitObjects();
  SetOptions(options);
}

SerialEngine::~SerialEngine() {
  try {
    Close(kDestructorCloseWaitMs);
  } catch (...) {
    // Nothing can be shown while the engine goes away.
  }
  ReleaseObjects();
}

void SerialEngine::InitObjects() {
  setLastSerialError(0);
  port_ = kNoPort;
  bytesIn_ = 0;
  bytesOut_ = 0;
  eventMask_ = kWatchedPortEvents;
  owner_ = kNoWindow;
  check(readEvent_.create(), EngineCheck::ReadEventCreated);
  check(pendingWrite_.event.create(), EngineCheck::WriteEventCreated);
  check(eventWaitRelease_.create(), EngineCheck::EventWaitReleaseCreated);
  check(watchWake_.create(), EngineCheck::WatchWakeCreated);
  check(readWake_.create(), EngineCheck::ReadWakeCreated);
  check(writeWake_.create(), EngineCheck::WriteWakeCreated);
}

void SerialEngine::ReleaseObjects() {
  for (WakeEvent* e : {&readEvent_, &pendingWrite_.event, &eventWaitRelease_, &watchWake_, &readWake_, &writeWake_})
    e->close();
}

void SerialEngine::SetOptions(std::uint32_t options) {
  setLastSerialError(0);
  check(!IsOpen(), EngineCheck::ClosedForOptions);
  if (options & kNotBuiltOptions)
    throw Exception("SerialEngine: the buffered and suspended modes (options " + std::to_string(options & kNotBuiltOptions) +
                    ") are not available in this build");
  options_ = options;
}

void SerialEngine::SetNotifyWindow(WindowHandle owner) {
  setLastSerialError(0);
  check(owner != kNoWindow, EngineCheck::OwnerWindowGiven);
  owner_ = owner;
}

// --- Failure messages ---------------------------------------------------------

std::string SerialEngine::failureMessage(const std::string& check, int code) {
  std::string text = check;
  if (code != 0) {
    // The system's text follows the semicolon of "Code:%d; " directly, over its final blank.
    text += "Code:" + std::to_string(code) + ";";
    text += serialErrorText(code);
  }
  if (text.size() > 255) text.resize(255);
  return text;
}

void SerialEngine::raise(EngineCheck failed) const {
  throw Exception(failureMessage(std::string(checkWording(failed)), lastSerialError()));
}

// --- Open and close -----------------------------------------------------------

bool SerialEngine::Open(std::uint32_t port, std::uint32_t baudRate, std::uint8_t parity, std::uint8_t byteSize,
                        std::uint8_t stopBits) {
  setLastSerialError(0);
  check(port >= 1 && port <= kMaxPortNumber, EngineCheck::PortNumberInRange);
  port_ = port;
  devicePath_ = portPathOf(port);
  check(OpenPort(), EngineCheck::DeviceOpened);
  check(SetState(baudRate, parity, byteSize, stopBits), EngineCheck::LineSettingsApplied);
  check(SetupPort(), EngineCheck::PortSetUp);
  if (options_ & (EN_WATCH_THREAD | EN_READ_THREAD | EN_WRITE_THREAD))
    check(BeginThread(0), EngineCheck::ThreadsStarted);
  return true;
}

bool SerialEngine::OpenPort() {
  check(!IsOpen(), EngineCheck::ClosedForOpen);
  deviceLost_ = false;
  receivePending_ = false;
  if (devicePath_.empty()) {
    setLastSerialError(ENOENT);  // a number the port table does not know
    return false;
  }
  // The device is always non-blocking: the engine bounds every wait itself.
  device_.open(devicePath_);
  return IsOpen();
}

bool SerialEngine::SetState(std::uint32_t baudRate, std::uint8_t parity, std::uint8_t byteSize, std::uint8_t stopBits) {
  check(IsOpen(), EngineCheck::OpenForLineSettings);
  if (!device_.getState(lineSettings_)) return false;
  lineSettings_.baudRate = baudRate;
  lineSettings_.byteSize = byteSize;
  lineSettings_.parity = parity;
  lineSettings_.stopBits = stopBits;
  lineSettings_.parityCheck = parity != 0;
  return device_.setState(lineSettings_);
}

bool SerialEngine::SetupPort() {
  check(IsOpen(), EngineCheck::OpenForSetup);
  // The tty driver's queues have a fixed size here (at least 4096 bytes); there is nothing to set.
  const bool overlapped = options_ & EN_OVERLAPPED_IO;
  timeouts_ = overlapped ? PortTimeouts{.readIntervalMs = 10,
                                        .readTotalPerByteMs = 0,
                                        .readTotalConstantMs = 500,
                                        .writeTotalPerByteMs = 1,
                                        .writeTotalConstantMs = 10000}
                         : PortTimeouts{.readIntervalMs = 10,
                                        .readTotalPerByteMs = 0,
                                        .readTotalConstantMs = 250,
                                        .writeTotalPerByteMs = 0,
                                        .writeTotalConstantMs = 250};
  check(device_.purge(true, true), EngineCheck::QueuesPurged);
  std::lock_guard lock(pendingWrite_.mutex);
  pendingWrite_.bytes.clear();
  return true;
}

bool SerialEngine::Close(std::uint32_t waitMs) {
  if (!IsOpen()) return false;
  EndThreads(waitMs);
  if (options_ & (EN_FLUSH_ON_CLOSE | EN_DRAIN_ON_CLOSE)) {
    drainPendingWrite(true);
    device_.drainOutput();
  }
  device_.purge(true, true);
  {
    std::lock_guard lock(pendingWrite_.mutex);
    pendingWrite_.bytes.clear();  // a pending write is aborted with the purge
  }
  pendingWrite_.event.reset();
  receivePending_ = false;
  return device_.close();
}

// --- Threads ------------------------------------------------------------------

bool SerialEngine::startWorker(Worker& worker, int (SerialEngine::*body)()) {
  worker.finished = false;
  try {
    worker.thread = std::thread([this, &worker, body] {
      (this->*body)();
      worker.finished = true;
    });
  } catch (const std::system_error& e) {
    setLastSerialError(e.code().value());
    return false;
  }
  return true;
}

bool SerialEngine::BeginThread(std::uint32_t extraOptions) {
  check(!watchThread_.exists() && !readThread_.exists() && !writeThread_.exists(), EngineCheck::NoThreadsYet);
  threadsRunning_ = true;
  if (extraOptions != 0) options_ |= extraOptions;
  eventWaitRelease_.reset();
  // EN_ABOVE_NORMAL asks for one priority step up; threads of an unprivileged
  // process cannot rise above their peers here, so they run at normal priority.
  if (options_ & EN_WATCH_THREAD) {
    const bool overlapped = options_ & EN_OVERLAPPED_IO;
    check(startWorker(watchThread_, overlapped ? &SerialEngine::WatchLoopOverlapped : &SerialEngine::WatchLoopPolled),
          EngineCheck::WatchThreadCreated);
  }
  if (options_ & EN_READ_THREAD)
    check(startWorker(readThread_, &SerialEngine::ReadLoop), EngineCheck::ReadThreadCreated);
  if (options_ & EN_WRITE_THREAD)
    check(startWorker(writeThread_, &SerialEngine::WriteLoop), EngineCheck::WriteThreadCreated);
  return true;
}

bool SerialEngine::stopWorker(Worker& worker, WakeEvent& wake, std::uint32_t waitMs) {
  if (!worker.exists()) return true;
  wake.set();
  const std::int64_t deadline = nowMs() + waitMs;
  while (!worker.finished && nowMs() < deadline) sleepMs(1);
  // A thread cannot be ended from outside here; the loops only ever block on
  // waits that the stop signal releases, so the join below returns promptly.
  worker.thread.join();
  wake.reset();
  return true;
}

bool SerialEngine::EndThreads(std::uint32_t waitMs) {
  if (!watchThread_.exists() && !readThread_.exists() && !writeThread_.exists()) return false;
  threadsRunning_ = false;
  if (options_ & EN_OVERLAPPED_IO) eventWaitRelease_.set();  // releases a pending event wait
  if (!stopWorker(watchThread_, watchWake_, waitMs)) return false;
  if (!stopWorker(readThread_, readWake_, waitMs)) return false;
  if (!stopWorker(writeThread_, writeWake_, waitMs)) return false;
  eventWaitRelease_.reset();
  return true;
}

// --- Reading and writing --------------------------------------------------

std::uint32_t SerialEngine::Read(std::uint8_t* buffer, std::uint32_t length, std::uint32_t waitMs) {
  setLastSerialError(0);
  check(buffer != nullptr, EngineCheck::ReadBufferGiven);
  std::uint32_t count = 0;
  ReadDirect(buffer, length, waitMs, count);
  return count;
}

bool SerialEngine::ReadDirect(std::uint8_t* buffer, std::uint32_t n, std::uint32_t waitMs, std::uint32_t& count) {
  check(IsOpen(), EngineCheck::OpenForRead);
  count = 0;
  if (n == 0) return true;
  receivePending_ = false;  // bytes arriving from now on are reported again
  takeLineErrors();         // cleared before every read; no read is ever pending here to abort
  const std::uint32_t total = timeouts_.readTotalConstantMs + timeouts_.readTotalPerByteMs * n;
  const int totalMs = static_cast<int>(waitMs == kInfiniteWait ? total : std::min(total, waitMs));
  const long got = device_.readTimed(buffer, n, static_cast<int>(timeouts_.readIntervalMs), totalMs);
  check(got >= 0, EngineCheck::ReadCompleted);
  count = static_cast<std::uint32_t>(got);
  bytesIn_ += count;
  return true;
}

std::uint32_t SerialEngine::Write(const std::uint8_t* buffer, std::uint32_t length) {
  setLastSerialError(0);
  return WriteDirect(buffer, length);
}

std::uint32_t SerialEngine::WriteDirect(const std::uint8_t* buffer, std::uint32_t n) {
  check(IsOpen(), EngineCheck::OpenForWrite);
  if (n == 0) return 0;
  takeLineErrors();
  std::uint32_t writtenAtOnce = 0;
  writeOrQueue(buffer, n, writtenAtOnce);
  bytesOut_ += n;
  txWatched_ = true;
  return writtenAtOnce;
}

void SerialEngine::writeOrQueue(const std::uint8_t* buffer, std::uint32_t n, std::uint32_t& writtenAtOnce) {
  std::unique_lock lock(pendingWrite_.mutex);
  long taken = 0;
  if (pendingWrite_.bytes.empty()) {  // bytes still queued go first
    taken = device_.writeSome(buffer, n);
    check(taken >= 0, EngineCheck::WriteAccepted);
  }
  if (static_cast<std::uint32_t>(taken) == n) {
    writtenAtOnce = n;
    return;
  }
  pendingWrite_.bytes.insert(pendingWrite_.bytes.end(), buffer + taken, buffer + n);
  pendingWrite_.deadlineMs = nowMs() + timeouts_.writeTotalConstantMs + timeouts_.writeTotalPerByteMs * n;
  writtenAtOnce = 0;
  lock.unlock();
  if (watchThread_.exists()) pendingWrite_.event.set();  // the watch thread finishes it
  else drainPendingWrite(true);                          // nobody else will: finish it now, within the time-out
}

void SerialEngine::drainPendingWrite(bool untilDone) {
  for (;;) {
    std::unique_lock lock(pendingWrite_.mutex);
    std::deque<std::uint8_t>& bytes = pendingWrite_.bytes;
    if (bytes.empty() || !IsOpen()) return;
    if (nowMs() > pendingWrite_.deadlineMs) {  // the write timed out; what is left is dropped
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
    if (bytes.empty() || !untilDone) return;
    lock.unlock();
    pollfd p{device_.fd(), POLLOUT, 0};
    ::poll(&p, 1, kWritePollMs);
  }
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
  if (!input) {
    std::lock_guard lock(pendingWrite_.mutex);  // bytes the engine still holds count as queued
    return static_cast<std::uint32_t>(count + pendingWrite_.bytes.size());
  }
  return static_cast<std::uint32_t>(count);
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
