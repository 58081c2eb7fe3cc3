#pragma once
// An editable combo box (or a list-only one, whose text the model keeps to
// its items) whose list opens and closes as its control says,
// drops down at least as wide as its longest item while the box keeps its
// own width, and reports the user closing the list.
#include <QComboBox>
#include <functional>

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

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int listWidth() const;
  bool quiet_ = false;
  bool listOnly_ = false;
};

}  // namespace hl::qt
