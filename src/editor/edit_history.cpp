/*
 * Keeps the project's undo and redo stacks of edit records. The outermost beginStep hangs a fresh
 * ChangeCapture on the project as its change listener; nested begins only raise the depth, so
 * their changes join the outer step. The matching outermost endStep detaches the capture and turns
 * what it saw into a record on the undo stack. Undo and redo pop a record from one stack, write
 * one side of it into the project and push it on the other. bytes_ counts the records on both
 * stacks.
 */
#include "editor/edit_history.h"

#include <new>
#include <utility>

namespace hl {

EditHistory::EditHistory(Project& project, HistoryLimits limits) : project_(project), limits_(limits) {}

EditHistory::~EditHistory() {
  // The listener is cleared only while it is still this history's capture, so one set by other
  // code since then is left alone.
  if (capture_ && project_.changeListener() == capture_.get()) project_.setChangeListener(nullptr);
}

void EditHistory::beginStep() {
  if (depth_ == 0) {
    capture_ = std::make_unique<ChangeCapture>(project_);
    project_.setChangeListener(capture_.get());
  }
  ++depth_;
}

void EditHistory::endStep() noexcept {
  // An endStep with no open step does nothing, and an inner close returns while outer steps stay
  // open.
  if (depth_ == 0 || --depth_ > 0) return;
  // Detached before finish() so that nothing written from here on reaches the capture.
  project_.setChangeListener(nullptr);
  try {
    EditRecord record = capture_->finish();
    capture_.reset();
    if (!record.empty()) keep(std::move(record));
  } catch (const std::bad_alloc&) {
    // Without memory for the record the action stays done but cannot be undone.
    capture_.reset();
  }
}

void EditHistory::keep(EditRecord record) {
  // A new step drops every redo record, so their bytes leave the count before the new record's are
  // added.
  for (const EditRecord& r : undone_) bytes_ -= r.bytes();
  undone_.clear();
  bytes_ += record.bytes();
  done_.push_back(std::move(record));
  dropOldestOverLimits();
  changed();
}

void EditHistory::dropOldestOverLimits() noexcept {
  // size() > 1 keeps the newest record: with maxSteps 1000 and 1001 records kept, only the oldest
  // one goes.
  while (done_.size() > 1 && (done_.size() > limits_.maxSteps || bytes_ > limits_.maxBytes)) {
    bytes_ -= done_.front().bytes();
    done_.pop_front();
  }
}

std::optional<std::vector<int>> EditHistory::move(std::deque<EditRecord>& from, std::deque<EditRecord>& to,
                                                  RecordSide side) {
  // While a step is open its capture is the listener, so applying a record now would land its
  // writes in that step.
  if (from.empty() || stepOpen()) return std::nullopt;
  EditRecord record = std::move(from.back());
  from.pop_back();
  applyRecord(project_, record, side);
  // Taken after applying, since a settings change counts for the zones that use its index in the
  // project as it now stands.
  std::vector<int> zones = record.zones(project_);
  to.push_back(std::move(record));
  changed();
  return zones;
}

std::optional<std::vector<int>> EditHistory::undo() { return move(done_, undone_, RecordSide::Before); }

std::optional<std::vector<int>> EditHistory::redo() { return move(undone_, done_, RecordSide::After); }

void EditHistory::clear() noexcept {
  done_.clear();
  undone_.clear();
  bytes_ = 0;
  changed();
}

}  // namespace hl
