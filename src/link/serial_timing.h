#pragma once
// The serial engine's clock and the intervals of its own waits, shared by
// its files. The engine bounds its device waits in real time, whatever clock
// drives the window's timers.
#include <chrono>
#include <cstdint>
#include <thread>

#include "platform/clock.h"

namespace hl::serial_timing {

inline std::int64_t nowMs() { return RealClock().nowMs(); }
inline void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// While a write is still going out, it is looked at again this often.
inline constexpr int kWritePollMs = 100;
// While the modem lines can be read, the event wait looks at them this often.
inline constexpr int kModemPollMs = 50;
// The polled watch loop and the read loop look at the input queue this often.
inline constexpr int kInputPollMs = 50;
// While input waits unread, the watch thread pauses this long before each
// report of it; a stop ends the pause early. It is also the quiet that ends
// an answer (the read interval of the port time-outs): input is first
// reported after a pause in which no more came.
inline constexpr int kUnreadInputPauseMs = 10;
// After a failed event wait, the watch thread pauses this long before the next.
inline constexpr int kFailedWaitPauseMs = 10;
// The write thread drains the transmit buffer at least this often.
inline constexpr int kWriteThreadPaceMs = 200;
// A close that waits for the transmit buffer to empty looks this often.
inline constexpr int kDrainOnClosePollMs = 50;
// A flushing close looks at the driver's output queue this often.
inline constexpr int kFlushPollMs = 5;
// A bounded-wait read waits for more bytes only while more than this is left.
inline constexpr std::int64_t kShortestReadWaitMs = 5;
// How long the engine's destructor lets its threads stop.
inline constexpr std::uint32_t kDestructorCloseWaitMs = 500;

}  // namespace hl::serial_timing
