/*
 * Keeps the rows of the serial port list and maps between each row's text and its path. Only
 * update rebuilds entries_. choose just records the path and its description, so a new choice
 * shows as hand-chosen or absent only after the next update. pathOf builds texts with the same
 * portEntryText as texts, so a row's text read back from the box gives its path.
 */
#include "app/port_list.h"

#include <algorithm>

namespace hl {
namespace {

bool listedHas(const std::vector<ListedPort>& listed, const std::string& path) {
  return std::any_of(listed.begin(), listed.end(), [&](const ListedPort& port) { return port.path == path; });
}

// Blanks and tabs are cut from both ends, so "  /dev/ttyS0 " gives "/dev/ttyS0"; a text of only
// blanks gives "".
std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

int indexIn(const std::vector<PortEntry>& entries, const std::string& path) {
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i].path == path) return static_cast<int>(i);
  return -1;
}

}  // namespace

std::string portEntryText(const PortEntry& entry, const std::string& absentMark) {
  std::string text = entry.path;
  if (!entry.description.empty()) text += " \u2014 " + entry.description;
  if (entry.absent) text += " " + absentMark;
  return text;
}

void PortList::choose(const std::string& path) {
  if (path == chosen_) return;
  chosen_ = path;
  const int index = indexOf(path);
  // The description comes from the current entries, and is empty for a path they do not yet hold.
  chosenDescription_ = index < 0 ? std::string() : entries_[static_cast<std::size_t>(index)].description;
}

bool PortList::update(const std::vector<ListedPort>& listed, const DeviceExists& exists) {
  // A hand-chosen path is dropped once a listing names it, since it then appears as listed, or
  // once it no longer exists.
  std::erase_if(byHand_, [&](const std::string& path) { return listedHas(listed, path) || !exists(path); });
  const bool chosenListed = listedHas(listed, chosen_);
  if (!chosen_.empty() && !chosenListed && exists(chosen_) &&
      std::find(byHand_.begin(), byHand_.end(), chosen_) == byHand_.end())
    byHand_.push_back(chosen_);

  std::vector<PortEntry> entries;
  for (const ListedPort& port : listed) {
    entries.push_back({port.path, port.description, false});
    // Keeping the listed description means an absent row built later still shows it.
    if (port.path == chosen_) chosenDescription_ = port.description;  // said again while it is away
  }
  for (const std::string& path : byHand_) entries.push_back({path, std::string(), false});
  // The chosen path is neither listed nor kept by hand, for example an adapter pulled out, so it
  // is appended marked absent.
  if (!chosen_.empty() && indexIn(entries, chosen_) < 0) entries.push_back({chosen_, chosenDescription_, true});
  // False means nothing changed, so the caller can leave the box's items as they are.
  if (entries == entries_) return false;
  entries_ = std::move(entries);
  return true;
}

std::vector<std::string> PortList::texts(const std::string& absentMark) const {
  std::vector<std::string> texts;
  for (const PortEntry& entry : entries_) texts.push_back(portEntryText(entry, absentMark));
  return texts;
}

int PortList::indexOf(const std::string& path) const { return indexIn(entries_, path); }

std::string PortList::pathOf(const std::string& shownText, const std::string& absentMark) const {
  for (const PortEntry& entry : entries_)
    if (portEntryText(entry, absentMark) == shownText) return entry.path;
  return trimmed(shownText);
}

}  // namespace hl
