#pragma once
// An editable combo box (or a list-only one, whose text the model keeps to
// its items) whose list opens and closes as its control says,
// drops down at least as wide as its longest item while the box keeps its
// own width, and reports the user closing the list. Without the focus it
// shows its text from the start, as a box at rest does.
#include <QComboBox>
#include <functional>
#include <optional>

namespace hl::qt {

class ComboBoxWidget final : public QComboBox {
 public:
  explicit ComboBoxWidget(QWidget* parent);

  // A box whose text is always one of its items: its text cannot be edited
  // in place, and a click anywhere on it opens the list.
  void setListOnly(bool listOnly);

  // Opens or closes the list for the model, which knows already.
  void openListQuietly();
  void closeListQuietly();
  // The user opened the list (its arrow, a key).
  std::function<void()> onListOpened;
  // The user closed the list (a choice, Escape, a click elsewhere).
  std::function<void()> onListClosed;

  void showPopup() override;
  void hidePopup() override;

  // Call after the text or selection changed: without the focus the text
  // is scrolled to its start; the caret and selection come back with the focus.
  void showStartAtRest();

 protected:
  // The focus may come to the box or to its line.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct HeldSelection {
    int anchor, caret;
  };
  int listWidth() const;
  void restoreHeldSelection();
  bool quiet_ = false;
  std::optional<HeldSelection> held_;  // the caret and selection kept while at rest
  bool listOnly_ = false;
};

}  // namespace hl::qt
