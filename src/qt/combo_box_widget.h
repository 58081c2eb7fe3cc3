#pragma once
// An editable combo box whose list opens and closes as its control says,
// drops down at least as wide as its longest item while the box keeps its
// own width, and reports the user closing the list.
#include <QComboBox>
#include <functional>

namespace hl::qt {

class ComboBoxWidget final : public QComboBox {
 public:
  explicit ComboBoxWidget(QWidget* parent);

  // Opens or closes the list for the model, which knows already.
  void openListQuietly();
  void closeListQuietly();
  // The user opened the list (its arrow, a key).
  std::function<void()> onListOpened;
  // The user closed the list (a choice, Escape, a click elsewhere).
  std::function<void()> onListClosed;

  void showPopup() override;
  void hidePopup() override;

 private:
  int listWidth() const;
  bool quiet_ = false;
};

}  // namespace hl::qt
