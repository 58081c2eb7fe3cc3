// The engine's checks, options, opening and closing, and its threads.
#include "link/serial_engine.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>

#include "link/serial_engine_checks.h"
#include "link/serial_timing.h"
#include "platform/errors.h"
#include "platform/port_table.h"

namespace hl {

using namespace serial_timing;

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
  check(outputWake_.create(), EngineCheck::WriteEventCreated);
  check(eventWaitRelease_.create(), EngineCheck::EventWaitReleaseCreated);
  check(watchWake_.create(), EngineCheck::WatchWakeCreated);
  check(readWake_.create(), EngineCheck::ReadWakeCreated);
  check(writeWake_.create(), EngineCheck::WriteWakeCreated);
  check(startGate_.create(), EngineCheck::StartGateCreated);
}

void SerialEngine::ReleaseObjects() {
  for (WakeEvent* e : {&readEvent_, &outputWake_, &eventWaitRelease_, &watchWake_, &readWake_, &writeWake_, &startGate_})
    e->close();
}

void SerialEngine::checkOptions(std::uint32_t options) const {
  // A buffer nobody serves would hold its bytes for ever, and a write thread
  // without a transmit buffer has nothing to send.
  check(!(options & EN_WRITE_THREAD) || (options & EN_TX_BUFFER), EngineCheck::TxBufferForWriteThread);
  check(!(options & EN_TX_BUFFER) || (options & (EN_WATCH_THREAD | EN_WRITE_THREAD)), EngineCheck::TxBufferServed);
  check(!(options & EN_RX_BUFFER) || (options & (EN_WATCH_THREAD | EN_READ_THREAD)), EngineCheck::RxBufferServed);
}

void SerialEngine::SetOptions(std::uint32_t options) {
  setLastSerialError(0);
  check(!IsOpen(), EngineCheck::ClosedForOptions);
  checkOptions(options);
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
  clearBuffers();
  return true;
}

bool SerialEngine::Close(std::uint32_t waitMs) {
  if (!IsOpen()) return false;
  // One bound for all the waiting a close does: the write time-out of what
  // is still to go out. After it, what is left is dropped.
  const std::int64_t deadline = nowMs() + writeTimeoutMs(txBuffer_.Size() + pendingWriteSize());
  endThreads(waitMs, deadline);
  if (options_ & (EN_FLUSH_ON_CLOSE | EN_DRAIN_ON_CLOSE)) flushOutput(deadline);
  device_.purge(true, true);
  // With the threads gone, nothing of this port may reach the next one.
  clearBuffers();
  outputWake_.reset();
  receivePending_ = false;
  return device_.close();
}

void SerialEngine::flushOutput(std::int64_t deadlineMs) {
  drainPendingWrite(Finish::UntilDone, deadlineMs);
  // The driver's queue is watched rather than waited for: a device that
  // never takes its output (a terminal nobody reads) must not hold the close.
  while (nowMs() < deadlineMs) {
    const long queued = device_.queueCount(false);
    if (queued <= 0) break;
    sleepMs(kFlushPollMs);
  }
}

void SerialEngine::clearBuffers() {
  {
    BlockBuffer::InnerLock hold(&rxBuffer_);
    rxBuffer_.Clear();
  }
  {
    BlockBuffer::InnerLock hold(&txBuffer_);
    txBuffer_.Clear();
  }
  std::lock_guard lock(pendingWrite_.mutex);
  pendingWrite_.bytes.clear();
}

std::int64_t SerialEngine::writeTimeoutMs(std::size_t bytes) const {
  return timeouts_.writeTotalConstantMs + static_cast<std::int64_t>(timeouts_.writeTotalPerByteMs) * bytes;
}

// --- Threads ------------------------------------------------------------------

namespace {

// One priority step up for the calling thread, as far as the system allows;
// an unprivileged process is refused, and runs on at normal priority.
void raiseOwnPriority() {
  const pid_t self = ::gettid();
  errno = 0;
  const int nice = ::getpriority(PRIO_PROCESS, self);
  if (errno == 0) ::setpriority(PRIO_PROCESS, self, nice - 1);
}

}  // namespace

void SerialEngine::runWorker(Worker& worker, int (SerialEngine::*body)()) {
  startGate_.wait(-1);  // open unless EN_START_SUSPENDED; EndThreads opens it too
  if (options_ & EN_ABOVE_NORMAL) raiseOwnPriority();
  try {
    if (threadsRunning_) (this->*body)();
  } catch (...) {
    // A failed read or write on a worker means the device is unusable; the
    // owner learns it from its next read, as with a vanished device.
    try {
      reportDeviceLost();
    } catch (...) {
      deviceLost_ = true;
    }
  }
  worker.finished = true;
}

bool SerialEngine::startWorker(Worker& worker, int (SerialEngine::*body)()) {
  worker.finished = false;
  try {
    worker.thread = std::thread([this, &worker, body] { runWorker(worker, body); });
  } catch (const std::system_error& e) {
    setLastSerialError(e.code().value());
    return false;
  }
  return true;
}

bool SerialEngine::BeginThread(std::uint32_t extraOptions) {
  check(!watchThread_.exists() && !readThread_.exists() && !writeThread_.exists(), EngineCheck::NoThreadsYet);
  if (extraOptions != 0) {
    checkOptions(options_ | extraOptions);
    options_ |= extraOptions;
  }
  threadsRunning_ = true;
  eventWaitRelease_.reset();
  if (options_ & EN_START_SUSPENDED) startGate_.reset();
  else startGate_.set();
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

bool SerialEngine::ResumeThreads() {
  if (!watchThread_.exists() && !readThread_.exists() && !writeThread_.exists()) return false;
  startGate_.set();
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
  return endThreads(waitMs, nowMs() + writeTimeoutMs(txBuffer_.Size() + pendingWriteSize()));
}

bool SerialEngine::endThreads(std::uint32_t waitMs, std::int64_t drainDeadlineMs) {
  if (!watchThread_.exists() && !readThread_.exists() && !writeThread_.exists()) return false;
  if ((options_ & EN_DRAIN_ON_CLOSE) && (options_ & EN_TX_BUFFER))
    while (txBuffer_.HoldsBytes() && startGate_.isSet() && !deviceLost_ && nowMs() < drainDeadlineMs) sleepMs(kDrainOnClosePollMs);
  threadsRunning_ = false;
  startGate_.set();  // workers still waiting to start go on, see the stop and end
  if (options_ & EN_OVERLAPPED_IO) eventWaitRelease_.set();  // releases a pending event wait
  if (!stopWorker(watchThread_, watchWake_, waitMs)) return false;
  if (!stopWorker(readThread_, readWake_, waitMs)) return false;
  if (!stopWorker(writeThread_, writeWake_, waitMs)) return false;
  eventWaitRelease_.reset();
  return true;
}

}  // namespace hl
