#pragma once
// What the serial port list shows: the ports the system lists, with what a
// USB adapter says of itself, the paths chosen by hand that still exist (a
// pseudo-terminal is never listed), and the chosen port while it is away,
// marked absent rather than replaced by another device. The list maps each
// entry's text back to its path, which is all the settings keep.
#include <functional>
#include <string>
#include <vector>

#include "platform/serial_ports.h"

namespace hl {

struct PortEntry {
  std::string path;
  std::string description;  // "" where the system has none
  bool absent = false;      // chosen, but neither listed nor present
  friend bool operator==(const PortEntry&, const PortEntry&) = default;
};

// "PATH — DESCRIPTION", or "PATH" without one; absentMark ("(absent)" in
// the interface language) follows an absent entry after a blank.
std::string portEntryText(const PortEntry& entry, const std::string& absentMark);

class PortList {
 public:
  using DeviceExists = std::function<bool(const std::string& path)>;

  // The port in use: shown while it is away, until another is chosen. A
  // path no listing names is kept as a hand-chosen port while it exists.
  void choose(const std::string& path);
  const std::string& chosen() const { return chosen_; }

  // Rebuilds the entries from a listing: the listed ports in their order,
  // then the hand-chosen paths that still exist, then the chosen port when
  // neither shows it, marked absent. True when the entries changed.
  bool update(const std::vector<ListedPort>& listed, const DeviceExists& exists);

  const std::vector<PortEntry>& entries() const { return entries_; }
  std::vector<std::string> texts(const std::string& absentMark) const;
  // The entry of a path; -1 for none.
  int indexOf(const std::string& path) const;
  // The path an entry's text stands for; any other text (a path the user
  // typed) stands for itself, without surrounding blanks.
  std::string pathOf(const std::string& shownText, const std::string& absentMark) const;

 private:
  std::string chosen_;
  std::string chosenDescription_;    // as last listed
  std::vector<std::string> byHand_;  // chosen paths that no listing named, while they exist
  std::vector<PortEntry> entries_;
};

}  // namespace hl
