/*
 * Gives each engine check an enum value and a fixed wording row, and maps a check to its text by
 * using the enum's value as the index into the table. Because of that lookup, the table's rows
 * must stand in exactly the enum's order, and a compile-time assertion refuses any build where
 * they do not. SerialEngine::check calls raise with one of these values whenever its condition is
 * false.
 */
#pragma once
// The serial engine's checks and the text each one raises when it fails.
//
// WORDING THE USER SEES: a failed check reaches the error box word for word
// (SerialEngine::failureMessage), and users and support quote it. Keep every
// text to the letter, including the names inside it: they are the check's
// own notation, not the engine's member names, and do not follow renames.
#include <array>
#include <cstdint>
#include <string_view>

namespace hl {

// The position of each enumerator is its row index in kWording. A new check goes just before
// Count, and its row goes at the same position in the table. The underlying uint8_t allows at most
// 256 values.
enum class EngineCheck : std::uint8_t {
  ClosedForOptions,
  OwnerWindowGiven,
  PortNumberInRange,
  DeviceOpened,
  LineSettingsApplied,
  PortSetUp,
  ThreadsStarted,
  OpenForRead,
  ReadCompleted,
  ReadBufferGiven,
  OpenForWrite,
  WriteAccepted,
  NoThreadsYet,
  WatchThreadCreated,
  ReadThreadCreated,
  WriteThreadCreated,
  OpenForLineSettings,
  OpenForModemStatus,
  OpenForLineErrors,
  OpenForQueueCount,
  ReadEventCreated,
  WriteEventCreated,
  EventWaitReleaseCreated,
  WatchWakeCreated,
  ReadWakeCreated,
  WriteWakeCreated,
  ClosedForOpen,
  OpenForSetup,
  QueuesPurged,
  BoundedReadStarted,
  SynchronousReadCompleted,
  TxBufferForWriteThread,
  TxBufferServed,
  RxBufferServed,
  StartGateCreated,
  // Count is not a check. Its value is the number of checks and sizes kWording, so it must stay
  // last.
  Count
};

namespace engine_checks {

// The check field is never used for the lookup. It is there only so rowsFollowTheEnum can verify
// that each row sits at its own index.
struct Wording {
  EngineCheck check;
  std::string_view text;
};

// clang-format off
inline constexpr std::array<Wording, static_cast<std::size_t>(EngineCheck::Count)> kWording = {{
  {EngineCheck::ClosedForOptions,        "SE_ASSERT(!IsOpen()) failed; SerialEngine(210); "},
  {EngineCheck::OwnerWindowGiven,        "SE_ASSERT(::IsWindow(hWnd)) failed; SerialEngine(250); "},
  {EngineCheck::PortNumberInRange,       "SE_ASSERT(dwPort >= 1 && dwPort <= 1024) failed; SerialEngine(332); "},
  {EngineCheck::DeviceOpened,            "SE_ASSERT(OpenPort()) failed; SerialEngine(337); "},
  {EngineCheck::LineSettingsApplied,     "SE_ASSERT(SetState(dwBaudRate, btParity, btByteSize, btStopBits)) failed; SerialEngine(340); "},
  {EngineCheck::PortSetUp,               "SE_ASSERT(SetupPort()) failed; SerialEngine(343); "},
  {EngineCheck::ThreadsStarted,          "SE_ASSERT(BeginThread()) failed; SerialEngine(347); "},
  {EngineCheck::OpenForRead,             "SE_ASSERT(IsOpen()) failed; SerialEngine(418); "},
  {EngineCheck::ReadCompleted,           "SE_ASSERT(::GetOverlappedResult(hComm_, &RO_, &dwReadResult, TRUE)) failed; SerialEngine(433); "},
  {EngineCheck::ReadBufferGiven,         "SE_ASSERT(pBuffer) failed; SerialEngine(478); "},
  {EngineCheck::OpenForWrite,            "SE_ASSERT(IsOpen()) failed; SerialEngine(511); "},
  {EngineCheck::WriteAccepted,           "SE_ASSERT(::GetLastError() == ERROR_IO_PENDING) failed; SerialEngine(524); "},
  {EngineCheck::NoThreadsYet,            "SE_ASSERT(!hWatchThread_ && !hReadThread_ && !hWriteThread_) failed; SerialEngine(652); "},
  {EngineCheck::WatchThreadCreated,      "SE_ASSERT(hWatchThread_ != NULL) failed; SerialEngine(691); "},
  {EngineCheck::ReadThreadCreated,       "SE_ASSERT(hReadThread_ != NULL) failed; SerialEngine(706); "},
  {EngineCheck::WriteThreadCreated,      "SE_ASSERT(hWriteThread_ != NULL) failed; SerialEngine(721); "},
  {EngineCheck::OpenForLineSettings,     "SE_ASSERT(IsOpen()) failed; SerialEngine(864); "},
  {EngineCheck::OpenForModemStatus,      "SE_ASSERT(IsOpen()) failed; SerialEngine(924); "},
  {EngineCheck::OpenForLineErrors,       "SE_ASSERT(IsOpen()) failed; SerialEngine(973); "},
  {EngineCheck::OpenForQueueCount,       "SE_ASSERT(IsOpen()) failed; SerialEngine(982); "},
  {EngineCheck::ReadEventCreated,        "SE_ASSERT(RO_.hEvent != NULL) failed; SerialEngine(1651); "},
  {EngineCheck::WriteEventCreated,       "SE_ASSERT(WO_.hEvent != NULL) failed; SerialEngine(1654); "},
  {EngineCheck::EventWaitReleaseCreated, "SE_ASSERT(EO_.hEvent != NULL) failed; SerialEngine(1657); "},
  {EngineCheck::WatchWakeCreated,        "SE_ASSERT(hWatchEvent_ != NULL) failed; SerialEngine(1661); "},
  {EngineCheck::ReadWakeCreated,         "SE_ASSERT(hReadEvent_ != NULL) failed; SerialEngine(1663); "},
  {EngineCheck::WriteWakeCreated,        "SE_ASSERT(hWriteEvent_ != NULL) failed; SerialEngine(1665); "},
  {EngineCheck::ClosedForOpen,           "SE_ASSERT(!IsOpen()) failed; SerialEngine(1709); "},
  {EngineCheck::OpenForSetup,            "SE_ASSERT(IsOpen()) failed; SerialEngine(1724); "},
  {EngineCheck::QueuesPurged,            "SE_ASSERT(::PurgeComm(hComm_, PURGE_TXABORT | PURGE_RXABORT | PURGE_TXCLEAR | PURGE_RXCLEAR)) failed; SerialEngine(1751); "},
  {EngineCheck::BoundedReadStarted,      "SE_ASSERT(::ReadFile(hComm_, pBuffer, uReadLength, &uReadReturn, &RO_)) failed; SerialEngine(444); "},
  {EngineCheck::SynchronousReadCompleted, "SE_ASSERT(::ReadFile(hComm_, pBuffer, dwLength, &dwReadResult, NULL)) failed; SerialEngine(472); "},
  {EngineCheck::TxBufferForWriteThread,  "SE_ASSERT(dwOption_ & EN_TX_BUFFER) failed; SerialEngine(2078); "},
  // Refusals of option sets whose buffer no thread would serve.
  {EngineCheck::TxBufferServed,          "SerialEngine: a transmit buffer needs the watch thread or the write thread to send it; "},
  {EngineCheck::RxBufferServed,          "SerialEngine: a receive buffer needs the watch thread or the read thread to fill it; "},
  {EngineCheck::StartGateCreated,        "SerialEngine: no event for the workers' start gate; "},
}};
// clang-format on

constexpr bool rowsFollowTheEnum() {
  // Row i must name the check whose value is i. For example, swapping the OpenForRead and
  // ReadCompleted rows puts ReadCompleted (value 8) at index 7, and the build fails. Because the
  // array's size comes from Count, a row left out leaves a value-initialized last element whose
  // check is ClosedForOptions (0), which also fails at index 34.
  for (std::size_t i = 0; i < kWording.size(); ++i)
    if (static_cast<std::size_t>(kWording[i].check) != i) return false;
  return true;
}
// Evaluated at compile time, so a misordered or missing row is a build error rather than a wrong
// message shown to the user.
static_assert(rowsFollowTheEnum(), "one row per check, in the enum's order");

}  // namespace engine_checks

// The text a failed check raises, before any system error is added.
constexpr std::string_view checkWording(EngineCheck check) {
  // The index is not bounds-checked, so check must be below Count. The returned view refers to a
  // string literal and stays valid for the whole program.
  return engine_checks::kWording[static_cast<std::size_t>(check)].text;
}

}  // namespace hl
