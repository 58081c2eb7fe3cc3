/*
 * Computes an owner-drawn grid's geometry from its counts, its default sizes and sparse maps of
 * per-column and per-row overrides; widths and offsets are always summed from these, never cached.
 * Every layout setter ends in layoutChanged, which pulls the scroll position back within reach,
 * reports GridLayout and asks for a whole repaint. Repaint requests build up in pendingRepaint_
 * until the front-end takes them. paint walks the fixed cells and then the scrolled ones through
 * cellRect, with canvas_ pointing at the given canvas for exactly that time.
 */
#include "platform/grid.h"

#include <algorithm>
#include <stdexcept>

namespace hl {

TStringGrid::TStringGrid(TComponent* owner, std::string name) : TWinControl(owner, std::move(name)) { setColor(clWindow); }

TCanvas& TStringGrid::canvas() const {
  // canvas_ is set only while paint runs.
  if (!canvas_) throw std::logic_error("grid canvas used outside painting");
  return *canvas_;
}

void TStringGrid::layoutChanged() {
  clampScroll();
  changed(Change::GridLayout);
  invalidate();
}

void TStringGrid::setPaintSpill(int pixels) {
  paintSpill_ = std::max(0, pixels);
  invalidate();
}

void TStringGrid::invalidate() {
  // A whole repaint covers every block, so the blocks are dropped.
  pendingRepaint_.whole = true;
  pendingRepaint_.cells.clear();
  changed(Change::Repaint);
}

void TStringGrid::invalidateCells(const TGridRect& block) {
  // Past this many blocks one repaint of the view costs less than tracking them.
  constexpr std::size_t kMaxPendingBlocks = 64;
  TGridRect inView = block;
  // Nothing is recorded or reported once a whole repaint is pending, or when no cell of the block
  // is in view.
  if (pendingRepaint_.whole || !clipToView(inView)) return;
  if (pendingRepaint_.cells.size() >= kMaxPendingBlocks) {
    invalidate();
    return;
  }
  pendingRepaint_.cells.push_back(inView);
  changed(Change::Repaint);
}

TGridRepaint TStringGrid::takePendingRepaint() {
  TGridRepaint taken = std::move(pendingRepaint_);
  // Resets explicitly, so the grid goes back to having nothing pending whatever the moved-from
  // vector holds.
  pendingRepaint_ = {};
  return taken;
}

void TStringGrid::setColCount(int n) {
  // At least one scrolled column stays: with one fixed column, setColCount(0) gives 2.
  colCount_ = std::max(n, fixedCols_ + 1);
  layoutChanged();
}

void TStringGrid::setRowCount(int n) {
  rowCount_ = std::max(n, fixedRows_ + 1);
  layoutChanged();
}

void TStringGrid::setFixedCols(int n) {
  // At most colCount_ - 1, so one column always scrolls.
  fixedCols_ = std::clamp(n, 0, colCount_ - 1);
  layoutChanged();
}

void TStringGrid::setFixedRows(int n) {
  fixedRows_ = std::clamp(n, 0, rowCount_ - 1);
  layoutChanged();
}

void TStringGrid::setDefaultColWidth(int w) {
  defaultColWidth_ = std::max(0, w);
  colWidths_.clear();
  layoutChanged();
}

void TStringGrid::setDefaultRowHeight(int h) {
  defaultRowHeight_ = std::max(0, h);
  rowHeights_.clear();
  layoutChanged();
}

int TStringGrid::colWidth(int col) const {
  auto it = colWidths_.find(col);
  return it == colWidths_.end() ? defaultColWidth_ : it->second;
}

int TStringGrid::rowHeight(int row) const {
  auto it = rowHeights_.find(row);
  return it == rowHeights_.end() ? defaultRowHeight_ : it->second;
}

void TStringGrid::setColWidth(int col, int w) {
  if (col < 0) return;
  // A width equal to the default is erased, so the map holds only sizes that differ; a negative
  // width is stored as 0.
  if (w == defaultColWidth_) colWidths_.erase(col);
  else colWidths_[col] = std::max(0, w);
  layoutChanged();
}

void TStringGrid::setRowHeight(int row, int h) {
  if (row < 0) return;
  if (h == defaultRowHeight_) rowHeights_.erase(row);
  else rowHeights_[row] = std::max(0, h);
  layoutChanged();
}

void TStringGrid::setGridLineWidth(int w) {
  gridLineWidth_ = std::max(0, w);
  layoutChanged();
}

int TStringGrid::colSpan(int from, int to) const {
  if (to <= from) return 0;
  long long total = static_cast<long long>(to - from) * (defaultColWidth_ + gridLineWidth_);
  for (auto it = colWidths_.lower_bound(from); it != colWidths_.end() && it->first < to; ++it)
    total += it->second - defaultColWidth_;
  // Capped at 2^30 so the narrowing to int cannot overflow.
  return static_cast<int>(std::min<long long>(total, 1 << 30));
}

int TStringGrid::rowSpan(int from, int to) const {
  if (to <= from) return 0;
  long long total = static_cast<long long>(to - from) * (defaultRowHeight_ + gridLineWidth_);
  for (auto it = rowHeights_.lower_bound(from); it != rowHeights_.end() && it->first < to; ++it)
    total += it->second - defaultRowHeight_;
  return static_cast<int>(std::min<long long>(total, 1 << 30));
}

long long TStringGrid::totalWidth() const { return colSpan(0, colCount_); }
long long TStringGrid::totalHeight() const { return rowSpan(0, rowCount_); }

int TStringGrid::maxLeftCol() const {
  // The last column must be reachable: scroll until the rest fits.
  int room = width() - colSpan(0, fixedCols_);
  int col = colCount_ - 1;
  // Walks back from the last column while the one before it still fits beside those already taken.
  // Width 200 with one fixed column of 64 leaves 135; with five columns of 65, column 4 takes 65
  // (70 left), and column 3 would need 65 more, so the result is 3. A negative room stops at the
  // last column.
  while (col > fixedCols_ && room - (colWidth(col) + gridLineWidth_) >= colWidth(col - 1) + gridLineWidth_) {
    room -= colWidth(col) + gridLineWidth_;
    --col;
  }
  return std::max(fixedCols_, col);
}

int TStringGrid::maxTopRow() const {
  int room = height() - rowSpan(0, fixedRows_);
  int row = rowCount_ - 1;
  while (row > fixedRows_ && room - (rowHeight(row) + gridLineWidth_) >= rowHeight(row - 1) + gridLineWidth_) {
    room -= rowHeight(row) + gridLineWidth_;
    --row;
  }
  return std::max(fixedRows_, row);
}

// Never scrolled further than needed to show the last column and row: a
// grid that lost columns shows its end, not empty space beyond it.
bool TStringGrid::clampScroll() {
  // maxLeftCol never returns less than fixedCols_, so the clamp bounds are in order.
  const int left = std::clamp(leftCol_, fixedCols_, maxLeftCol());
  const int top = std::clamp(topRow_, fixedRows_, maxTopRow());
  const bool moved = left != leftCol_ || top != topRow_;
  leftCol_ = left;
  topRow_ = top;
  return moved;
}

void TStringGrid::boundsChanged() {
  // Nothing is reported when the new size left the scroll position valid.
  if (!clampScroll()) return;
  changed(Change::GridLayout);
  invalidate();
}

void TStringGrid::setLeftCol(int col) {
  const int v = std::clamp(col, fixedCols_, maxLeftCol());
  // An unchanged position raises no events.
  if (v == leftCol_) return;
  leftCol_ = v;
  changed(Change::GridLayout);
  invalidate();
}

void TStringGrid::setTopRow(int row) {
  const int v = std::clamp(row, fixedRows_, maxTopRow());
  if (v == topRow_) return;
  topRow_ = v;
  changed(Change::GridLayout);
  invalidate();
}

TRect TStringGrid::cellRect(int col, int row) const {
  if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) return {};
  // A scrolled column left of leftCol_ is hidden, as is a row above topRow_.
  if (col >= fixedCols_ && col < leftCol_) return {};
  if (row >= fixedRows_ && row < topRow_) return {};
  // A scrolled cell sits after all fixed columns plus the columns from leftCol_ to it: with one
  // fixed column, leftCol_ 3 and default widths, column 5 starts at 65 + 130 = 195.
  const int x = col < fixedCols_ ? colSpan(0, col) : colSpan(0, fixedCols_) + colSpan(leftCol_, col);
  const int y = row < fixedRows_ ? rowSpan(0, row) : rowSpan(0, fixedRows_) + rowSpan(topRow_, row);
  // A cell that starts inside the client area keeps its full size even when it runs past the edge.
  if (x >= width() || y >= height()) return {};
  return {x, y, x + colWidth(col), y + rowHeight(row)};
}

int TStringGrid::lastColInView() const {
  int col = leftCol_;
  for (int x = colSpan(0, fixedCols_); col + 1 < colCount_ && x + colWidth(col) + gridLineWidth_ < width(); ++col)
    x += colWidth(col) + gridLineWidth_;
  return col;
}

int TStringGrid::lastRowInView() const {
  int row = topRow_;
  for (int y = rowSpan(0, fixedRows_); row + 1 < rowCount_ && y + rowHeight(row) + gridLineWidth_ < height(); ++row)
    y += rowHeight(row) + gridLineWidth_;
  return row;
}

bool TStringGrid::clipToView(TGridRect& block) const {
  // Fixed cells are always in view; scrolled ones from the first scrolled
  // column or row to the last that starts inside the client area.
  auto clip = [](int& first, int& last, int count, int fixed, int firstScrolled, int lastScrolled) {
    first = std::max(first, 0);
    last = std::min(last, count - 1);
    // A block starting among scrolled-off columns begins at the first shown one; one ending among
    // them ends at the last fixed one. With one fixed column and leftCol_ 4, columns 2 to 3 give
    // first 4 and last 0, so nothing is in view.
    if (first >= fixed && first < firstScrolled) first = firstScrolled;
    if (last >= fixed && last < firstScrolled) last = fixed - 1;
    last = std::min(last, lastScrolled);
    return first <= last;
  };
  return clip(block.left, block.right, colCount_, fixedCols_, leftCol_, lastColInView()) &&
         clip(block.top, block.bottom, rowCount_, fixedRows_, topRow_, lastRowInView()) &&
         cellRect(block.left, block.top) != TRect{};
}

TRect TStringGrid::pixelsOfCells(const TGridRect& block) const {
  TGridRect inView = block;
  if (!clipToView(inView)) return {};
  const TRect first = cellRect(inView.left, inView.top);
  const TRect last = cellRect(inView.right, inView.bottom);
  // Both ends are grown by the spill and the grid line, then clipped to the client area.
  const int spill = paintSpill_ + gridLineWidth_;  // the lines around the cells belong to them
  return {std::max(0, first.left - spill), std::max(0, first.top - spill), std::min(width(), last.right + spill),
          std::min(height(), last.bottom + spill)};
}

void TStringGrid::paintReaching(TCanvas& canvas, const TRect& area) {
  // The area is grown by the spill so that cells whose drawing reaches into it are included.
  paint(canvas, {area.left - paintSpill_, area.top - paintSpill_, area.right + paintSpill_, area.bottom + paintSpill_});
}

TPoint TStringGrid::mouseToCell(int x, int y) const {
  auto find = [](int pos, int count, int fixed, int first, int extent, auto sizeOf, int line) {
    if (pos < 0 || pos >= extent) return -1;
    int edge = 0;
    for (int i = 0; i < fixed; ++i) {
      edge += sizeOf(i) + line;
      if (pos < edge) return i;
    }
    // Stops once a cell's edge passes the extent, so positions past the last shown cell give -1.
    for (int i = first; i < count && edge < extent; ++i) {
      edge += sizeOf(i) + line;
      if (pos < edge) return i;
    }
    return -1;
  };
  const int col = find(x, colCount_, fixedCols_, leftCol_, width(), [this](int c) { return colWidth(c); }, gridLineWidth_);
  const int row = find(y, rowCount_, fixedRows_, topRow_, height(), [this](int r) { return rowHeight(r); }, gridLineWidth_);
  return {col, row};
}

void TStringGrid::paint(TCanvas& canvas, const TRect& area) {
  if (!OnDrawCell) return;
  // OnDrawCell paints on canvas() while this runs.
  TCanvas* previous = canvas_;
  canvas_ = &canvas;
  // Puts the previous canvas back on every exit, an exception from OnDrawCell included, so a
  // nested paint leaves the outer one's canvas in place.
  struct Restore {
    TCanvas*& slot;
    TCanvas* value;
    ~Restore() { slot = value; }
  } restore{canvas_, previous};
  auto visible = [](int i, int fixed, int first) { return i < fixed || i >= first; };
  for (int row = 0; row < rowCount_; ++row) {
    // A row scrolled off the top is skipped by jumping to topRow_.
    if (!visible(row, fixedRows_, topRow_)) row = topRow_;
    // The row's first shown cell gives its vertical extent for the tests against area.
    const TRect rowRect = cellRect(fixedCols_ > 0 ? 0 : leftCol_, row);
    if (rowRect == TRect{}) break;  // below the visible area
    if (rowRect.bottom <= area.top) continue;
    if (rowRect.top >= area.bottom) break;
    for (int col = 0; col < colCount_; ++col) {
      if (!visible(col, fixedCols_, leftCol_)) col = leftCol_;
      const TRect r = cellRect(col, row);
      if (r == TRect{}) break;  // right of the visible area
      if (r.left >= area.right) break;
      if (r.right <= area.left) continue;
      // Cells in a fixed row or column get gdFixed.
      OnDrawCell(this, col, row, r, col < fixedCols_ || row < fixedRows_ ? gdFixed : 0u);
    }
  }
}

}  // namespace hl
