#pragma once
// An owner-drawn grid: rows and columns of cells, some fixed at the top and
// left, the rest scrolled. It holds no cell data; OnDrawCell paints each
// cell. The grid gives hit tests, cell rectangles and the scroll position
// so that painting and mouse handling need no window system.
#include <functional>
#include <map>
#include <vector>

#include "platform/canvas.h"
#include "platform/controls.h"

namespace hl {

using TDrawCellEvent = std::function<void(TObject* sender, int col, int row, const TRect& rect, unsigned state)>;

enum TGridDrawState : unsigned { gdSelected = 1, gdFocused = 2, gdFixed = 4 };

// Cells from column left to right and row top to bottom, all included.
struct TGridRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const TGridRect&, const TGridRect&) = default;
};

// What of the grid waits to be painted again, until the front-end takes it:
// the whole view, or blocks of cells in view.
struct TGridRepaint {
  bool whole = false;
  std::vector<TGridRect> cells;
  bool empty() const { return !whole && cells.empty(); }
};

class TStringGrid : public TWinControl {
 public:
  TStringGrid(TComponent* owner, std::string name);
  const char* className() const override { return "TStringGrid"; }

  int colCount() const { return colCount_; }
  int rowCount() const { return rowCount_; }
  void setColCount(int n);
  void setRowCount(int n);
  int fixedCols() const { return fixedCols_; }
  int fixedRows() const { return fixedRows_; }
  void setFixedCols(int n);
  void setFixedRows(int n);

  int defaultColWidth() const { return defaultColWidth_; }
  int defaultRowHeight() const { return defaultRowHeight_; }
  // Setting a default size drops the sizes set for single columns or rows.
  void setDefaultColWidth(int w);
  void setDefaultRowHeight(int h);
  int colWidth(int col) const;
  int rowHeight(int row) const;
  void setColWidth(int col, int w);
  void setRowHeight(int row, int h);
  int gridLineWidth() const { return gridLineWidth_; }
  void setGridLineWidth(int w);

  // First scrolled column and row shown after the fixed ones.
  int leftCol() const { return leftCol_; }
  int topRow() const { return topRow_; }
  void setLeftCol(int col);
  void setTopRow(int row);
  int maxLeftCol() const;
  int maxTopRow() const;

  // Cell under the point (grid pixels); {-1, -1} where there is none.
  TPoint mouseToCell(int x, int y) const;
  // Rectangle of a visible cell in grid pixels; empty for a hidden cell.
  TRect cellRect(int col, int row) const;
  // Total size of all columns and rows with grid lines, in pixels.
  long long totalWidth() const;
  long long totalHeight() const;

  // Paints every visible cell that meets area through OnDrawCell.
  void paint(TCanvas& canvas, const TRect& area);
  // Paints every visible cell whose drawing may reach into area (its
  // rectangle grown by paintSpill): with the canvas clipped to area, the
  // pixels there come out as a paint of the whole view gives them.
  void paintReaching(TCanvas& canvas, const TRect& area);
  // How far OnDrawCell may draw beyond a cell's rectangle, in pixels.
  int paintSpill() const { return paintSpill_; }
  void setPaintSpill(int pixels);

  // Asks the front-end to paint the whole visible grid again.
  void invalidate();
  void repaint() { invalidate(); }
  // Asks the front-end to paint the cells of block again, as far as they are
  // in view; nothing when none is. Many blocks at once become the whole view.
  void invalidateCells(const TGridRect& block);
  const TGridRepaint& pendingRepaint() const { return pendingRepaint_; }
  TGridRepaint takePendingRepaint();
  // The pixels a repaint of the cells of block (clipped to the view) has to
  // cover, their spill included, within the client area; empty when no cell
  // of the block is in view.
  TRect pixelsOfCells(const TGridRect& block) const;

  TDrawCellEvent OnDrawCell;
  // The canvas being painted; valid inside OnDrawCell only.
  TCanvas& canvas() const;

 protected:
  void boundsChanged() override;

 private:
  int colSpan(int from, int to) const;  // width of columns [from, to) with lines
  int rowSpan(int from, int to) const;
  // Keeps the scroll position within reach; true when it moved.
  bool clampScroll();
  void layoutChanged();
  // The last column and row whose cell starts inside the client area.
  int lastColInView() const;
  int lastRowInView() const;
  // block cut down to the cells in view; false when none is.
  bool clipToView(TGridRect& block) const;

  int colCount_ = 5, rowCount_ = 5;
  int fixedCols_ = 1, fixedRows_ = 1;
  int defaultColWidth_ = 64, defaultRowHeight_ = 24;
  int gridLineWidth_ = 1;
  std::map<int, int> colWidths_, rowHeights_;  // only sizes that differ from the default
  int leftCol_ = 1, topRow_ = 1;
  int paintSpill_ = 0;
  TGridRepaint pendingRepaint_;
  TCanvas* canvas_ = nullptr;
};

}  // namespace hl
