#pragma once
// A tab strip with a pane below it; the tab control's child controls are
// placed on top of it, as in the toolkit, where the strip holds no pages.
// The strip ends where the first child control lying beside it begins, and
// scroll arrows reach the tabs that do not fit, so no tab is ever covered.
#include <QTabBar>
#include <QWidget>

namespace hl::qt {

class TabControlWidget final : public QWidget {
 public:
  explicit TabControlWidget(QWidget* parent);
  QTabBar* tabBar() const { return tabBar_; }

  bool eventFilter(QObject* watched, QEvent* event) override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void childEvent(QChildEvent* event) override;

 private:
  int stripHeight() const;
  int stripWidth() const;
  void layoutStrip();
  QTabBar* tabBar_ = nullptr;
};

}  // namespace hl::qt
