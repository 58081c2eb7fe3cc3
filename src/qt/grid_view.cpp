/*
 * Shows a string grid whose model owns the scroll position and the drawing of the cells. Scroll
 * bars, the wheel and keys send a new left column or top row to the model through the gateway and
 * then ask for a resync. syncScrollBars copies the model's position back, with mirroring_ keeping
 * those changes from echoing back as scrolls. Painting asks the grid to draw each dirty area on a
 * QPainter canvas, or draws plain placeholder cells while no OnDrawCell is set. grid_ can become
 * null, and most methods then do nothing.
 */
#include "qt/grid_view.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>

#include "platform/application.h"
#include "qt/colours.h"
#include "qt/model_gateway.h"
#include "qt/painter_canvas.h"
#include "qt/text.h"

namespace hl::qt {
namespace {

constexpr int kWheelStep = 120;     // one notch of a mouse wheel
constexpr int kLinesPerNotch = 3;

// Offsets of the columns (or rows) in view, starting with the fixed ones,
// up to the first one that starts beyond extent: only what is on screen.
template <class SizeOf, class Visit>
void forEachInView(int count, int fixed, int first, int extent, int line, SizeOf sizeOf, Visit visit) {
  int edge = 0;
  for (int i = 0; i < count && edge < extent; ++i) {
    // Once the fixed lines are visited, the index jumps to first, so scrolled-off lines take no
    // space. Example: fixed 1, first 5 visits 0, then 5, 6 and so on, until edge reaches extent.
    if (i == fixed) i = std::max(i, first);
    if (i >= count) break;
    visit(i, edge, sizeOf(i));
    edge += sizeOf(i) + line;
  }
}

}  // namespace

GridView::GridView(TStringGrid& grid, ModelGateway& gateway, QWidget* parent)
    : QAbstractScrollArea(parent), grid_(&grid), gateway_(gateway) {
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  setFocusPolicy(Qt::StrongFocus);
  // paintArea fills every area before drawing, so Qt need not clear the viewport first.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  // A bar's value is a column or row index, not pixels; the other axis is passed as -1.
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int col) { scrollTo(col, -1); });
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int row) { scrollTo(-1, row); });
}

int GridView::visibleScrolledColumns() const {
  if (!grid_) return 1;
  const int step = std::max(1, grid_->defaultColWidth() + grid_->gridLineWidth());
  int fixedWidth = 0;
  for (int c = 0; c < grid_->fixedCols(); ++c) fixedWidth += grid_->colWidth(c) + grid_->gridLineWidth();
  return std::max(1, (viewport()->width() - fixedWidth) / step);
}

int GridView::visibleScrolledRows() const {
  if (!grid_) return 1;
  const int step = std::max(1, grid_->defaultRowHeight() + grid_->gridLineWidth());
  int fixedHeight = 0;
  for (int r = 0; r < grid_->fixedRows(); ++r) fixedHeight += grid_->rowHeight(r) + grid_->gridLineWidth();
  return std::max(1, (viewport()->height() - fixedHeight) / step);
}

void GridView::syncScrollBars() {
  if (!grid_) return;
  QScrollBar* h = horizontalScrollBar();
  QScrollBar* v = verticalScrollBar();
  // Not a signal blocker: the scroll area shows or hides a bar when its range signal arrives.
  mirroring_ = true;
  h->setRange(grid_->fixedCols(), grid_->maxLeftCol());
  h->setPageStep(visibleScrolledColumns());
  h->setValue(grid_->leftCol());
  v->setRange(grid_->fixedRows(), grid_->maxTopRow());
  v->setPageStep(visibleScrolledRows());
  v->setValue(grid_->topRow());
  mirroring_ = false;
}

void GridView::repaintCells() {
  // The pending request is taken and dropped, because the whole viewport is redrawn anyway.
  if (grid_) grid_->takePendingRepaint();
  viewport()->update();
}

void GridView::repaintInvalidated() {
  if (!grid_) return;
  const TGridRepaint asked = grid_->takePendingRepaint();
  // A whole-grid request, or one naming no cells, redraws everything. Otherwise only the pixel
  // rectangles of the named cell blocks are redrawn, skipping blocks with no area.
  if (asked.whole || asked.cells.empty()) {
    viewport()->update();
    return;
  }
  for (const TGridRect& block : asked.cells) {
    const TRect r = grid_->pixelsOfCells(block);
    if (r.width() > 0 && r.height() > 0) viewport()->update(QRect(r.left, r.top, r.width(), r.height()));
  }
}

void GridView::scrollContentsBy(int, int) {
  // The model moves the scroll position; its repaint request redraws the cells.
}

void GridView::scrollTo(int leftCol, int topRow) {
  // -1 leaves that axis unchanged. After the model's work, the GridLayout resync lets the
  // front-end mirror the new position.
  if (mirroring_) return;
  TStringGrid* grid = grid_;
  gateway_.act(grid, [grid, leftCol, topRow] {
    if (leftCol >= 0) grid->setLeftCol(leftCol);
    if (topRow >= 0) grid->setTopRow(topRow);
  });
  gateway_.resync(grid, Change::GridLayout);
}

void GridView::scrollBy(int columns, int rows) {
  if (!grid_ || (columns == 0 && rows == 0)) return;
  // Offsets are taken from the model's current position, and a zero offset becomes -1 so that axis
  // stays put.
  scrollTo(columns ? grid_->leftCol() + columns : -1, rows ? grid_->topRow() + rows : -1);
}

void GridView::paintEvent(QPaintEvent* event) {
  if (!grid_) return;
  QPainter painter(viewport());
  QPainterCanvas canvas(painter, font());
  try {
    // Each rectangle of the region on its own, clipped to it: a cell drawn for one
    // rectangle never covers pixels of another that later cells would cover.
    const QRegion& region = event->region();
    // A single rectangle is painted without setting a clip.
    if (region.rectCount() == 1) {
      paintArea(painter, canvas, region.boundingRect());
      return;
    }
    for (const QRect& area : region) {
      painter.setClipRect(area);
      paintArea(painter, canvas, area);
    }
  } catch (...) {
    reportPaintError(std::current_exception());
  }
}

void GridView::paintArea(QPainter& painter, QPainterCanvas& canvas, const QRect& area) {
  painter.fillRect(area, toQColor(grid_->color()));
  if (!grid_->OnDrawCell) {
    paintPlaceholder(painter, area);
    return;
  }
  // QRect's right() and bottom() are inclusive, hence the +1: the model's rectangle ends one past
  // the area.
  grid_->paintReaching(canvas, TRect{area.left(), area.top(), area.right() + 1, area.bottom() + 1});
}

// Until the program draws the cells itself: plain cells with grid lines,
// so that scrolling shows.
void GridView::paintPlaceholder(QPainter& painter, const QRect& area) {
  const TStringGrid& g = *grid_;
  const QColor fixedFace = palette().color(QPalette::Button);
  const QColor cellFace = palette().color(QPalette::Base);
  // The Mid colour stays visible in the line-wide gaps between cells and serves as the grid lines.
  painter.fillRect(area, palette().color(QPalette::Mid));
  const int line = g.gridLineWidth();
  // Rows start at the top of the viewport, not at area, so cells outside area are still visited
  // and the painter's clip limits them.
  forEachInView(g.rowCount(), g.fixedRows(), g.topRow(), area.bottom() + 1, line,
                [&g](int r) { return g.rowHeight(r); }, [&](int row, int y, int h) {
    forEachInView(g.colCount(), g.fixedCols(), g.leftCol(), area.right() + 1, line,
                  [&g](int c) { return g.colWidth(c); }, [&](int col, int x, int w) {
      const bool fixed = row < g.fixedRows() || col < g.fixedCols();
      painter.fillRect(QRect(x, y, w, h), fixed ? fixedFace : cellFace);
    });
  });
}

void GridView::reportPaintError(std::exception_ptr error) {
  // A box cannot open inside a paint event; it opens once painting is over.
  if (paintErrorPending_) return;
  paintErrorPending_ = true;
  // With this as the context, the call is dropped if the view is destroyed first.
  QTimer::singleShot(0, this, [this, error] {
    paintErrorPending_ = false;
    // grid_ is checked again because the model may be detached before the timer fires.
    if (grid_) grid_->application().handleException(error);
  });
}

void GridView::wheelEvent(QWheelEvent* event) {
  QPoint delta = event->angleDelta();
  // Shift with a vertical-only wheel scrolls columns instead.
  if ((event->modifiers() & Qt::ShiftModifier) && delta.x() == 0) delta = QPoint(delta.y(), 0);
  wheelRemainder_ += delta;
  // Division truncates toward zero, so partial notches stay in wheelRemainder_. Example: two
  // 60-unit steps sum to 120, one notch, and scroll 3 rows toward the top.
  const int columnNotches = wheelRemainder_.x() / kWheelStep;
  const int rowNotches = wheelRemainder_.y() / kWheelStep;
  wheelRemainder_ -= QPoint(columnNotches * kWheelStep, rowNotches * kWheelStep);
  scrollBy(-columnNotches * kLinesPerNotch, -rowNotches * kLinesPerNotch);
  event->accept();
}

void GridView::keyPressEvent(QKeyEvent* event) {
  if (!grid_) return;
  switch (event->key()) {
    case Qt::Key_Left: scrollBy(-1, 0); return;
    case Qt::Key_Right: scrollBy(1, 0); return;
    case Qt::Key_Up: scrollBy(0, -1); return;
    case Qt::Key_Down: scrollBy(0, 1); return;
    case Qt::Key_PageUp: scrollBy(0, -visibleScrolledRows()); return;
    case Qt::Key_PageDown: scrollBy(0, visibleScrolledRows()); return;
    // Home and End move only the columns.
    case Qt::Key_Home: scrollTo(grid_->fixedCols(), -1); return;
    case Qt::Key_End: scrollTo(grid_->maxLeftCol(), -1); return;
    default: break;
  }
  const std::string typed = toUtf8(event->text());
  // A key that brings no text goes to the base class; text goes to the model as typing.
  if (typed.empty()) {
    QAbstractScrollArea::keyPressEvent(event);
    return;
  }
  TStringGrid* grid = grid_;
  gateway_.act(grid, [grid, typed] { grid->userType(typed); });
}

void GridView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // A new size changes the page steps, so the bars are set again.
  syncScrollBars();
}

}  // namespace hl::qt
