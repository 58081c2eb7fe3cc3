// The engine's notifications and its worker threads: the watch thread waits
// for port events, finishes writes the device did not take at once and posts
// to the owner; the read and write threads serve the buffered modes.
#include <poll.h>

#include <cerrno>

#include "link/serial_engine.h"
#include "link/serial_timing.h"

namespace hl {

using namespace serial_timing;

// --- Notifications ------------------------------------------------------------

void SerialEngine::Notify(unsigned message, std::intptr_t value) {
  const WindowHandle owner = owner_;
  if (owner == kNoWindow) return;
  // Posting never waits for the owner; a window that is gone gets nothing.
  app_.postMessage(owner, message, port_, value);
}

void SerialEngine::NotifyReceive() {
  // Coalesced: while one notification waits undelivered, another adds nothing
  // but a read that would find the bytes gone and wait out the time-out.
  if (receivePending_.exchange(true)) return;
  const WindowHandle owner = owner_;
  if (owner == kNoWindow || !app_.postMessage(owner, SE_MSG_RECEIVE, port_, 0)) receivePending_ = false;
}

// The notifiers run on the watch thread: they read the modem lines without
// the owner's checks (a status that cannot be read counts as all lines off).
unsigned SerialEngine::modemBits() {
  unsigned bits = 0;
  return device_.modemStatus(bits) ? bits : 0;
}

void SerialEngine::NotifyCts() { Notify(SE_MSG_CTS, (modemBits() & MS_CTS_ON) ? 1 : 0); }
void SerialEngine::NotifyDsr() { Notify(SE_MSG_DSR, (modemBits() & MS_DSR_ON) ? 1 : 0); }
void SerialEngine::NotifyRing() { Notify(SE_MSG_RING, (modemBits() & MS_RING_ON) ? 1 : 0); }
void SerialEngine::NotifyCarrier() { Notify(SE_MSG_CARRIER, (modemBits() & MS_RLSD_ON) ? 1 : 0); }
void SerialEngine::NotifyBreak() {
  device_.clearBreak();
  Notify(SE_MSG_BREAK, 0);
}
void SerialEngine::NotifyTxEmpty() { Notify(SE_MSG_TXEMPTY, 0); }
void SerialEngine::NotifyError() { Notify(SE_MSG_ERROR, static_cast<std::intptr_t>(takeLineErrors())); }
void SerialEngine::NotifyRxFlag() { Notify(SE_MSG_RXFLAG, 0); }

void SerialEngine::reportDeviceLost() {
  // One notification, so the owner's read finds the failure and ends the
  // exchange; the watch thread then stops instead of reporting it again.
  deviceLost_ = true;
  receivePending_ = false;
  NotifyReceive();
}

// --- The watch thread -----------------------------------------------------------

void SerialEngine::HandleCommEvent(std::uint32_t events) {
  if ((events & EV_RXCHAR) && !(options_ & EN_READ_THREAD)) {
    const long n = device_.queueCount(true);
    if (n < 0) {
      reportDeviceLost();
      return;
    }
    if (n != 0) {
      if (options_ & EN_RX_BUFFER) FillRxBuffer(2 * static_cast<std::uint32_t>(n) + 64);
      NotifyReceive();
    }
  }
  if (events & EV_TXEMPTY) {
    if (watchSendsTx() && txBuffer_.HoldsBytes()) DrainTxBuffer(1024);
    NotifyTxEmpty();
  }
  if (events & EV_RXFLAG) NotifyRxFlag();
  if (events & EV_CTS) NotifyCts();
  if (events & EV_DSR) NotifyDsr();
  if (events & EV_RING) NotifyRing();
  if (events & EV_RLSD) NotifyCarrier();
  if (events & EV_BREAK) NotifyBreak();
  if (events & EV_ERR) NotifyError();
}

std::uint32_t SerialEngine::waitCommEvent() {
  std::uint32_t events = 0;
  // Output waiting: the watch thread looks for room on the device.
  const bool writePending = pendingWriteSize() != 0 || (watchSendsTx() && txBuffer_.HoldsBytes());
  short deviceEvents = POLLIN;
  if (writePending) deviceEvents |= POLLOUT;
  pollfd p[3] = {{device_.fd(), deviceEvents, 0},
                 {eventWaitRelease_.fd(), POLLIN, 0},
                 {outputWake_.fd(), POLLIN, 0}};
  int timeout = -1;
  if (modemReadable_) timeout = kModemPollMs;
  if (writePending || txWatched_) timeout = timeout < 0 ? kWritePollMs : std::min(timeout, kWritePollMs);
  const int ready = ::poll(p, 3, timeout);
  if (ready < 0) {
    if (errno != EINTR) sleepMs(kFailedWaitPauseMs);  // a failed wait: next pass with no events
    return 0;
  }
  if (p[1].revents) return 0;  // released by EndThreads
  if (p[2].revents) outputWake_.reset();  // before any sending: a later write wakes it again
  if (p[0].revents & (POLLHUP | POLLERR | POLLNVAL)) {
    reportDeviceLost();
    return 0;
  }
  if (p[0].revents & POLLIN) events |= EV_RXCHAR;
  drainPendingWrite(Finish::OnePass);  // the next wait comes back when the device takes more
  if (txWatched_ && device_.queueCount(false) == 0 && pendingWriteSize() == 0) {
    txWatched_ = false;
    events |= EV_TXEMPTY;
  }
  if (modemReadable_) {
    unsigned now = 0;
    if (device_.modemStatus(now)) {
      const unsigned changed = now ^ lastModemStatus_;
      if (changed & MS_CTS_ON) events |= EV_CTS;
      if (changed & MS_DSR_ON) events |= EV_DSR;
      if (changed & MS_RING_ON) events |= EV_RING;
      if (changed & MS_RLSD_ON) events |= EV_RLSD;
      lastModemStatus_ = now;
    }
    std::lock_guard lock(lineErrorMutex_);
    const unsigned errors = device_.takeLineErrors();
    pendingLineErrors_ |= errors;
    if (errors & CE_BREAK) events |= EV_BREAK;
    if (errors & ~CE_BREAK) events |= EV_ERR;
  }
  return events & eventMask_;
}

bool SerialEngine::reportsInputWhenQuiet() const { return !(options_ & (EN_RX_BUFFER | EN_READ_THREAD)); }

bool SerialEngine::inputStillArriving(long queuedBefore, std::int64_t firstSeenMs) {
  if (!reportsInputWhenQuiet()) return false;
  const long queued = device_.queueCount(true);
  if (queued <= queuedBefore) return false;  // quiet for a whole pause (or the owner read some)
  return nowMs() - firstSeenMs < static_cast<std::int64_t>(timeouts_.readTotalConstantMs);
}

int SerialEngine::WatchLoopOverlapped() {
  if (!IsOpen()) return 1;  // nobody could catch a raise on this thread
  eventMask_ = kWatchedPortEvents;
  modemReadable_ = device_.modemStatus(lastModemStatus_);
  std::int64_t inputSeenMs = -1;  // when the input now waiting was first seen
  while (threadsRunning_ && IsOpen() && !deviceLost_) {
    std::uint32_t events = 0;
    const long queued = device_.queueCount(true);
    if (queued < 0) {
      reportDeviceLost();
      break;
    }
    if (queued > 0) {
      if (inputSeenMs < 0) inputSeenMs = nowMs();
      if (eventWaitRelease_.wait(kUnreadInputPauseMs)) continue;  // a stop ends the pause early
      serveOutputOnce();  // output keeps going while input waits unread
      if (inputStillArriving(queued, inputSeenMs)) continue;
      events = EV_RXCHAR;
      inputSeenMs = -1;
    } else {
      inputSeenMs = -1;
      events = waitCommEvent();
      // Input just arrived: the next pass reports it once the line is quiet.
      if (reportsInputWhenQuiet()) events &= ~EV_RXCHAR;
    }
    if (!threadsRunning_) break;
    if (events != 0) HandleCommEvent(events);
    else if (watchSendsTx() && txBuffer_.HoldsBytes()) DrainTxBuffer(1024);
  }
  return 0;
}

int SerialEngine::WatchLoopPolled() {
  if (!IsOpen()) return 1;
  while (threadsRunning_ && IsOpen() && !deviceLost_) {
    if (watchWake_.wait(kInputPollMs)) {
      if (!threadsRunning_) break;
      watchWake_.reset();  // before sending: a write from now on wakes it again
      if (watchSendsTx()) sendTxWhileBuffered(watchWake_);
      continue;
    }
    // The read thread, when there is one, serves input.
    if (!(options_ & EN_READ_THREAD) && !serveWaitingInput()) break;
    if (watchSendsTx()) sendTxWhileBuffered(watchWake_);
  }
  return 0;
}

bool SerialEngine::serveWaitingInput() {
  const long n = device_.queueCount(true);
  if (n < 0) {
    reportDeviceLost();
    return false;
  }
  if (n != 0) {
    if (options_ & EN_RX_BUFFER) FillRxBuffer(static_cast<std::uint32_t>(n));
    NotifyReceive();
  }
  return true;
}

int SerialEngine::ReadLoop() {
  while (threadsRunning_ && !deviceLost_) {
    if (readWake_.wait(kInputPollMs)) break;
    if (!serveWaitingInput()) break;
  }
  return 0;
}

int SerialEngine::WriteLoop() {
  if (!(options_ & EN_TX_BUFFER)) return 1;  // SetOptions refuses this set
  while (threadsRunning_ && !deviceLost_) {
    writeWake_.wait(kWriteThreadPaceMs);
    if (!threadsRunning_) break;
    writeWake_.reset();  // before sending: a write from now on wakes it again
    sendTxWhileBuffered(writeWake_);
  }
  return 0;
}

}  // namespace hl
