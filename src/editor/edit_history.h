#pragma once
// Undo and redo of the user's edits. A step is opened for each user action
// (EditStep); while it is open the history listens to the project, so every
// change of cells and frame times made by any code path lands in the step,
// and zone settings are compared when it closes. Steps opened inside an
// open step join it. A step that changed nothing is not kept.
//
// Memory is bounded: the oldest steps are dropped once more than maxSteps
// are kept or their records exceed maxBytes; the newest step is always kept,
// so the last action can be undone whatever its size.
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "editor/change_capture.h"
#include "editor/edit_record.h"
#include "model/project.h"

namespace hl {

struct HistoryLimits {
  std::size_t maxBytes = std::size_t{256} << 20;
  std::size_t maxSteps = 1000;
};

class EditHistory {
 public:
  explicit EditHistory(Project& project, HistoryLimits limits = {});
  ~EditHistory();
  EditHistory(const EditHistory&) = delete;
  EditHistory& operator=(const EditHistory&) = delete;

  void beginStep();
  // Closes the step opened last; the outermost one becomes an undo step
  // when it changed something.
  void endStep() noexcept;
  bool stepOpen() const noexcept { return depth_ > 0; }

  bool canUndo() const noexcept { return !done_.empty() && !stepOpen(); }
  bool canRedo() const noexcept { return !undone_.empty() && !stepOpen(); }
  // Restores the project as it was before the last step, or after the last
  // undone one; gives the zones that step changed (ascending), nothing when
  // there was nothing to undo or redo.
  std::optional<std::vector<int>> undo();
  std::optional<std::vector<int>> redo();
  // Forgets every step, for when the project is replaced rather than edited.
  void clear() noexcept;

  std::size_t undoCount() const noexcept { return done_.size(); }
  std::size_t redoCount() const noexcept { return undone_.size(); }
  // Called whenever what can be undone or redone may have changed.
  void setOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

  // Bytes held by the records of all kept steps.
  std::size_t bytesKept() const noexcept { return bytes_; }

 private:
  void keep(EditRecord record);
  void dropOldestOverLimits() noexcept;
  void changed() const {
    if (onChange_) onChange_();
  }
  std::optional<std::vector<int>> move(std::deque<EditRecord>& from, std::deque<EditRecord>& to, RecordSide side);

  Project& project_;
  HistoryLimits limits_;
  int depth_ = 0;
  std::unique_ptr<ChangeCapture> capture_;
  std::deque<EditRecord> done_, undone_;  // newest at the back
  std::size_t bytes_ = 0;
  std::function<void()> onChange_;
};

// One user action as one undo step: open it first thing in a handler that
// may change the project.
//   const EditStep step{history};
class EditStep {
 public:
  explicit EditStep(EditHistory& history) : history_(history) { history_.beginStep(); }
  ~EditStep() { history_.endStep(); }
  EditStep(const EditStep&) = delete;
  EditStep& operator=(const EditStep&) = delete;

 private:
  EditHistory& history_;
};

}  // namespace hl
