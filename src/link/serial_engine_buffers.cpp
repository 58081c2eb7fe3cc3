// The buffered modes: Read and Write through the receive and transmit
// buffers, and the transfers between the buffers and the device.
#include <poll.h>

#include <algorithm>

#include "link/serial_engine.h"
#include "link/serial_engine_checks.h"
#include "link/serial_timing.h"

namespace hl {

using namespace serial_timing;

namespace {

// Transfers out of the transmit buffer move at most this many bytes a step.
constexpr std::uint32_t kTxChunkBytes = 1024;

}  // namespace

// --- The owner's side -------------------------------------------------------

std::uint32_t SerialEngine::readRxBuffer(std::uint8_t* buffer, std::uint32_t length) {
  check(IsOpen(), EngineCheck::OpenForRead);
  receivePending_ = false;  // bytes arriving from now on are reported again
  std::uint32_t taken = 0;
  {
    BlockBuffer::InnerLock hold(&rxBuffer_);
    taken = rxBuffer_.Read(buffer, length);
  }
  // Bytes left behind are already out of the driver's queue, where nothing
  // would report them again: report them now.
  if (rxBuffer_.HoldsBytes()) NotifyReceive();
  return taken;
}

void SerialEngine::writeTxBuffer(const std::uint8_t* buffer, std::uint32_t length) {
  check(IsOpen(), EngineCheck::OpenForWrite);
  {
    BlockBuffer::InnerLock hold(&txBuffer_);
    txBuffer_.Write(buffer, length);
  }
  wakeTxSender();
}

void SerialEngine::wakeTxSender() {
  if (options_ & EN_WRITE_THREAD) writeWake_.set();
  else if (options_ & EN_OVERLAPPED_IO) outputWake_.set();  // ends the watch thread's event wait
  else watchWake_.set();
}

// --- Transfers ----------------------------------------------------------------

std::uint32_t SerialEngine::FillRxBuffer(std::uint32_t n) {
  if (n == 0) return 0;
  BlockBuffer::InnerLock hold(&rxBuffer_);
  std::uint8_t* room = rxBuffer_.Reserve(n);
  std::uint32_t count = 0;
  // Takes what has arrived, without waiting for more: the owner's Read may
  // be waiting for this lock.
  ReadDirect(room, n, 0, count);
  return rxBuffer_.Commit(count);
}

std::uint32_t SerialEngine::DrainTxBuffer(std::uint32_t max) {
  // The drain lock covers a chunk from leaving the buffer until the device
  // has it (or its write is pending), so two drainers never swap chunks.
  std::lock_guard drain(drainMutex_);
  drainPendingWrite(Finish::OnePass);
  if (pendingWriteSize() != 0) return 0;  // the write still going out comes first
  std::uint8_t chunk[kTxChunkBytes];
  std::uint32_t k = 0;
  {
    BlockBuffer::InnerLock hold(&txBuffer_);
    k = txBuffer_.Read(chunk, std::min(max, kTxChunkBytes));
  }
  if (k == 0) return 0;
  // Overlapped, the rest of a chunk the device did not take goes out on the
  // drainers' next passes; otherwise the write is finished here, within its
  // time-out, unless the threads are told to stop.
  writeDirect(chunk, k, workersFinishWrites() ? Finish::OnePass : Finish::UntilDoneOrStop);
  return k;
}

bool SerialEngine::watchSendsTx() const { return (options_ & EN_TX_BUFFER) && !(options_ & EN_WRITE_THREAD); }

void SerialEngine::waitForOutputRoom(WakeEvent& wake) {
  pollfd p[2] = {{device_.fd(), POLLOUT, 0}, {wake.fd(), POLLIN, 0}};
  ::poll(p, 2, kWritePollMs);
}

void SerialEngine::sendTxWhileBuffered(WakeEvent& wake) {
  while (threadsRunning_ && !deviceLost_ && (txBuffer_.HoldsBytes() || pendingWriteSize() != 0)) {
    if (DrainTxBuffer(kTxChunkBytes) != 0) continue;
    waitForOutputRoom(wake);
    if (threadsRunning_) wake.reset();  // a write meanwhile is in the buffer: this loop sends it
  }
}

void SerialEngine::serveOutputOnce() {
  if (watchSendsTx()) DrainTxBuffer(kTxChunkBytes);
  else drainPendingWrite(Finish::OnePass);
}

}  // namespace hl
