#pragma once
// SerialEngine: owns one serial port. It opens the device, applies the line
// settings, sets the port time-outs, runs up to three worker threads, reads
// and writes bytes, and turns port events into notification messages posted
// to an owner window.
//
// Threads: every public operation is called from the owner's thread (Write
// and Read in the buffered modes may also be called from other threads).
// The watch thread waits for port events, finishes writes the device did not
// take at once, and posts notifications. In the buffered modes the workers
// also move received bytes into the receive buffer and send the transmit
// buffer; one drainer at a time sends it, so its bytes leave in order.
//
// Failures of the engine's checks raise hl::Exception with the check's text
// (the table in serial_engine_checks.h), followed by "Code:<errno>;" and the
// system's text when a system error is known (failureMessage). Nothing is
// raised on a worker thread: a failure there ends the worker through the
// device-lost path (DeviceLost, one receive notification).
#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "link/block_buffer.h"
#include "link/wake_event.h"
#include "platform/application.h"
#include "platform/serial_device.h"

namespace hl {

enum class EngineCheck : std::uint8_t;  // serial_engine_checks.h

// Notification messages, in the user message range (base 1024). WPARAM is
// the port number, LPARAM the value named.
inline constexpr unsigned SE_MSG_RECEIVE = 1642;  // bytes are waiting; 0
inline constexpr unsigned SE_MSG_CTS = 1643;      // 1 when CTS is on
inline constexpr unsigned SE_MSG_DSR = 1644;      // 1 when DSR is on
inline constexpr unsigned SE_MSG_RING = 1645;     // 1 when the ring indicator is on
inline constexpr unsigned SE_MSG_CARRIER = 1646;  // 1 when the carrier (RLSD) is on
inline constexpr unsigned SE_MSG_BREAK = 1647;
inline constexpr unsigned SE_MSG_TXEMPTY = 1648;
inline constexpr unsigned SE_MSG_ERROR = 1649;    // the pending line error bits
inline constexpr unsigned SE_MSG_RXFLAG = 1650;

// Port event bits.
inline constexpr std::uint32_t EV_RXCHAR = 0x001;
inline constexpr std::uint32_t EV_RXFLAG = 0x002;
inline constexpr std::uint32_t EV_TXEMPTY = 0x004;
inline constexpr std::uint32_t EV_CTS = 0x008;
inline constexpr std::uint32_t EV_DSR = 0x010;
inline constexpr std::uint32_t EV_RLSD = 0x020;
inline constexpr std::uint32_t EV_BREAK = 0x040;
inline constexpr std::uint32_t EV_ERR = 0x080;
inline constexpr std::uint32_t EV_RING = 0x100;

// The events the watch thread waits for: every port event but the event
// character.
inline constexpr std::uint32_t kWatchedPortEvents =
    EV_RXCHAR | EV_TXEMPTY | EV_CTS | EV_DSR | EV_RLSD | EV_BREAK | EV_ERR | EV_RING;
static_assert(kWatchedPortEvents == 0x1FD);

// The wait of Read meaning "as long as the port time-outs allow".
inline constexpr std::uint32_t kInfiniteWait = 0xFFFFFFFF;
// The wait of Read meaning "only what is waiting now" (overlapped or buffered).
inline constexpr std::uint32_t kNoWait = 0;

// The operations below that are virtual are the hooks a subclass may
// replace; the program uses SerialEngine itself.
class SerialEngine {
 public:
  // Options word. A receive buffer needs the watch or the read thread to
  // fill it, a transmit buffer the watch or the write thread to send it, and
  // the write thread a transmit buffer; SetOptions refuses other sets.
  static constexpr std::uint32_t EN_WATCH_THREAD = 0x001;
  static constexpr std::uint32_t EN_OVERLAPPED_IO = 0x002;  // else synchronous: writes finish before returning
  static constexpr std::uint32_t EN_RX_BUFFER = 0x004;    // Read takes bytes from the receive buffer
  static constexpr std::uint32_t EN_TX_BUFFER = 0x008;    // Write appends to the transmit buffer
  static constexpr std::uint32_t EN_READ_THREAD = 0x010;
  static constexpr std::uint32_t EN_WRITE_THREAD = 0x020;
  static constexpr std::uint32_t EN_START_SUSPENDED = 0x040;  // workers wait for ResumeThreads
  static constexpr std::uint32_t EN_ABOVE_NORMAL = 0x080;     // best effort: a refused priority is no failure
  static constexpr std::uint32_t EN_FLUSH_ON_CLOSE = 0x100;   // Close lets queued output go out first
  static constexpr std::uint32_t EN_DRAIN_ON_CLOSE = 0x200;   // ... and the transmit buffer before the threads stop

  using BlockBuffer = EngineBlockBuffer;

  SerialEngine(Application& app, std::uint32_t options);
  virtual ~SerialEngine();
  SerialEngine(const SerialEngine&) = delete;
  SerialEngine& operator=(const SerialEngine&) = delete;

  void SetOptions(std::uint32_t options);
  void SetNotifyWindow(WindowHandle owner);
  // Line settings: parity 0 none, 1 odd, 2 even, 3 mark, 4 space; stop bits
  // 0 one, 1 one and a half, 2 two; byteSize the data bits.
  bool Open(std::uint32_t port, std::uint32_t baudRate, std::uint8_t parity, std::uint8_t byteSize,
            std::uint8_t stopBits);
  virtual bool Close(std::uint32_t waitMs);
  bool IsOpen() const { return device_.isOpen(); }

  // Bytes placed in buffer. Direct: waits as the time-outs allow (SetupPort)
  // or, with a wait other than kInfiniteWait, at most that long (kNoWait:
  // what is waiting, overlapped). With EN_RX_BUFFER: what the receive buffer
  // holds, without waiting.
  std::uint32_t Read(std::uint8_t* buffer, std::uint32_t length, std::uint32_t waitMs = kInfiniteWait);
  // Bytes the port took at once; 0 while the rest is still going out, and 0
  // with EN_TX_BUFFER, where a worker sends them later. The bytes are
  // copied: the caller may reuse its buffer at once.
  std::uint32_t Write(const std::uint8_t* buffer, std::uint32_t length);
  // Bytes a Read can take now: the receive buffer's with EN_RX_BUFFER, else
  // the driver's input queue (all ones when unreadable).
  std::uint32_t ReadableCount();
  // Bytes in the input (true) or output queue (with what the engine still
  // holds to send); all ones when unreadable.
  std::uint32_t QueueCount(bool input);
  std::uint32_t LineErrors();
  std::uint32_t ModemStatus();

  bool ReadDirect(std::uint8_t* buffer, std::uint32_t n, std::uint32_t waitMs, std::uint32_t& count);
  std::uint32_t WriteDirect(const std::uint8_t* buffer, std::uint32_t n);
  bool BeginThread(std::uint32_t extraOptions = 0);
  bool EndThreads(std::uint32_t waitMs);
  // Lets workers started with EN_START_SUSPENDED run; false when none exist.
  bool ResumeThreads();
  // Moves up to n received bytes from the device into the receive buffer,
  // without waiting for more; returns the count.
  std::uint32_t FillRxBuffer(std::uint32_t n);
  // Sends up to max (at most 1024) bytes from the front of the transmit
  // buffer; returns the count taken from it (0 while a write is still going
  // out, or when it is empty).
  std::uint32_t DrainTxBuffer(std::uint32_t max);

  // The owner handled a receive notification: the next one may be posted.
  // Receive notifications are coalesced: at most one waits undelivered.
  void AcknowledgeReceive() { receivePending_ = false; }
  // The device stopped answering while open (a USB adapter pulled). The
  // watch thread then posts one receive notification and stops.
  bool DeviceLost() const { return deviceLost_; }

  std::uint32_t Port() const { return port_; }
  const std::string& Name() const { return devicePath_; }
  std::uint32_t Options() const { return options_; }
  std::uint32_t BytesIn() const { return bytesIn_; }
  // Bytes held in the receive and transmit buffers.
  std::uint32_t RxBuffered() const { return rxBuffer_.Size(); }
  std::uint32_t TxBuffered() const { return txBuffer_.Size(); }
  std::uint32_t BytesOut() const { return bytesOut_; }

  // The text raised for a failed check: the check's text, then
  // "Code:<code>;" and the system's text when code is not 0; at most 255
  // characters.
  static std::string failureMessage(const std::string& check, int code);

 protected:
  virtual void InitObjects();
  virtual void ReleaseObjects();
  virtual bool OpenPort();
  virtual bool SetupPort();
  virtual void Notify(unsigned message, std::intptr_t value);
  virtual void NotifyReceive();
  virtual void NotifyDsr();
  virtual void NotifyCts();
  virtual void NotifyBreak();
  virtual void NotifyTxEmpty();
  virtual void NotifyError();
  virtual void NotifyRing();
  virtual void NotifyCarrier();
  virtual void NotifyRxFlag();
  virtual void HandleCommEvent(std::uint32_t events);
  virtual int WatchLoopOverlapped();
  virtual int WatchLoopPolled();
  virtual int ReadLoop();
  virtual int WriteLoop();

  bool SetState(std::uint32_t baudRate, std::uint8_t parity, std::uint8_t byteSize, std::uint8_t stopBits);

 private:
  // The port number before the first Open.
  static constexpr std::uint32_t kNoPort = 0xFFFFFFFF;
  // The five port time-outs, in ms: a read waits readTotalConstantMs plus
  // readTotalPerByteMs per byte asked for, and at most readIntervalMs between
  // two bytes; a write is given writeTotalConstantMs plus writeTotalPerByteMs
  // per byte.
  struct PortTimeouts {
    std::uint32_t readIntervalMs = 0;
    std::uint32_t readTotalPerByteMs = 0;
    std::uint32_t readTotalConstantMs = 0;
    std::uint32_t writeTotalPerByteMs = 0;
    std::uint32_t writeTotalConstantMs = 0;
  };
  // A worker thread and whether its body has returned.
  struct Worker {
    std::thread thread;
    std::atomic<bool> finished{false};
    bool exists() const { return thread.joinable(); }
  };
  // The bytes of a write the device did not take at once, owned here so the
  // caller's buffer is free as soon as Write returns.
  struct PendingWrite {
    std::mutex mutex;
    std::deque<std::uint8_t> bytes;
    std::int64_t deadlineMs = 0;  // write time-out: the rest is dropped after it
  };
  // How far a pending write is pushed before the writer goes on.
  enum class Finish {
    OnePass,          // what the device takes now
    UntilDone,        // until it is out or its time-out (or the given deadline) passed
    UntilDoneOrStop,  // the same, but a worker also stops when the threads are told to end
  };

  [[noreturn]] void raise(EngineCheck failed) const;
  void check(bool condition, EngineCheck name) const {
    if (!condition) raise(name);
  }
  void checkOptions(std::uint32_t options) const;
  bool startWorker(Worker& worker, int (SerialEngine::*body)());
  void runWorker(Worker& worker, int (SerialEngine::*body)());
  bool stopWorker(Worker& worker, WakeEvent& wake, std::uint32_t waitMs);
  bool endThreads(std::uint32_t waitMs, std::int64_t drainDeadlineMs);
  // Waits for a port event or the stop signal; the events seen, or none.
  std::uint32_t waitCommEvent();
  // Direct reads: input is reported once the line has been quiet for a
  // pause of the watch thread (the read interval), so the owner's read finds
  // the whole answer waiting and need not wait out the interval itself.
  bool reportsInputWhenQuiet() const;
  // After a pause with queuedBefore bytes waiting: true while more came in
  // during it, until the read's total time-out since firstSeenMs.
  bool inputStillArriving(long queuedBefore, std::int64_t firstSeenMs);
  long readBounded(std::uint8_t* buffer, std::uint32_t n, std::uint32_t waitMs);
  std::uint32_t writeDirect(const std::uint8_t* buffer, std::uint32_t n, Finish finish);
  std::uint32_t queueWrite(const std::uint8_t* buffer, std::uint32_t n);
  // Writes what the device takes of the pending bytes, as far as finish says
  // and never past untilMs.
  void drainPendingWrite(Finish finish, std::int64_t untilMs = INT64_MAX);
  std::size_t pendingWriteSize();
  // Whether the workers finish pending writes (overlapped mode with a watch
  // or write thread running); otherwise the writer finishes its own.
  bool workersFinishWrites() const;
  // Whether the watch thread sends the transmit buffer (no write thread).
  bool watchSendsTx() const;
  void wakeTxSender();
  // A drainer's loop: sends the transmit buffer until it is empty, waiting
  // on the device (or wake) while it takes nothing.
  void sendTxWhileBuffered(WakeEvent& wake);
  // One step for output during a watch pass.
  void serveOutputOnce();
  void waitForOutputRoom(WakeEvent& wake);
  void flushOutput(std::int64_t deadlineMs);
  std::int64_t writeTimeoutMs(std::size_t bytes) const;
  std::uint32_t readRxBuffer(std::uint8_t* buffer, std::uint32_t length);
  void writeTxBuffer(const std::uint8_t* buffer, std::uint32_t length);
  void clearBuffers();
  void reportDeviceLost();
  // Input waiting on the device: into the receive buffer (in that mode) and
  // announced to the window. False when the device is gone (reported).
  bool serveWaitingInput();
  std::uint32_t takeLineErrors();
  unsigned modemBits();

  Application& app_;

  std::uint32_t options_ = 0;
  SerialDevice device_;
  std::uint32_t port_ = kNoPort;
  std::string devicePath_;
  LineSettings lineSettings_;
  PortTimeouts timeouts_;
  BlockBuffer rxBuffer_;
  BlockBuffer txBuffer_;
  std::atomic<std::uint32_t> bytesIn_{0};
  std::atomic<std::uint32_t> bytesOut_{0};
  std::atomic<bool> threadsRunning_{false};
  std::atomic<std::uint32_t> eventMask_{kWatchedPortEvents};
  // Each worker thread and the event that wakes it: to stop, and for the
  // write thread (or the polled watch thread) when bytes were buffered.
  Worker watchThread_;
  WakeEvent watchWake_;
  Worker readThread_;
  WakeEvent readWake_;
  Worker writeThread_;
  WakeEvent writeWake_;
  WakeEvent startGate_;  // set while workers may run; closed for EN_START_SUSPENDED
  std::atomic<WindowHandle> owner_{kNoWindow};
  WakeEvent readEvent_;         // nothing waits on it: reads complete within the time-outs
  WakeEvent outputWake_;        // wakes the overlapped watch thread for output to send
  PendingWrite pendingWrite_;
  WakeEvent eventWaitRelease_;  // set to release the watch thread's event wait
  std::mutex drainMutex_;       // one drainer at a time: a chunk is out before the next is taken

  std::atomic<bool> receivePending_{false};
  std::atomic<bool> deviceLost_{false};
  std::atomic<bool> txWatched_{false};  // a write went out since the last transmit-empty report
  std::mutex lineErrorMutex_;           // the counters behind LineErrors are read by several threads
  std::uint32_t pendingLineErrors_ = 0;
  unsigned lastModemStatus_ = 0;
  bool modemReadable_ = false;
};

}  // namespace hl
