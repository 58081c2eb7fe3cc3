// Fuzz target of the layout readers: the first byte chooses a CSV grid, an
// .xmodel, a ledmap.json or a layout file; the rest is its text. Any text
// gives a grid or a problem, never both; a grid stays within its bounds; a
// layout built from it prints each placed lamp in a cell of its own, and
// a layout file written from a plan reads back as the same plan.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "layout/custom_import.h"
#include "layout/layout_file.h"
#include "layout/printed_grid.h"

namespace {

void checkLayout(const hl::LayoutPlan& plan) {
  const hl::LayoutResult built = hl::buildLayout(plan);
  if (built.ok() == !built.problem.empty()) std::abort();
  if (!built.ok()) return;
  const hl::PrintedGrid grid = hl::printedGrid(*built.layout);
  int placed = 0, printed = 0;
  for (int lamp = 0; lamp < built.layout->lampCount(); ++lamp) placed += built.layout->position(lamp) ? 1 : 0;
  for (const int cell : grid.cells) printed += cell ? 1 : 0;
  if (placed == 0 || placed != printed || built.layout->lampCount() > hl::kMaxLayoutLamps) std::abort();
  const hl::LayoutPlanRead again = hl::parseLayoutFileText(hl::layoutFileText(plan));
  if (!again.plan || !(*again.plan == plan)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  if (data[0] % 4 == 3) {
    const hl::LayoutPlanRead read = hl::parseLayoutFileText(text);
    if (read.plan.has_value() == !read.problem.empty()) std::abort();
    if (read.plan) checkLayout(*read.plan);
    return 0;
  }
  const auto kind = static_cast<hl::CustomFileKind>(data[0] % 4);
  const hl::CustomGridRead read = hl::parseCustomGrid(kind, text);
  if (read.grid.has_value() == !read.problem.empty()) std::abort();
  if (!read.grid) return 0;
  const hl::CustomGrid& grid = *read.grid;
  if (grid.width < 1 || grid.height < 1 || grid.width > hl::kMaxGridSide || grid.height > hl::kMaxGridSide ||
      grid.cells.size() != static_cast<std::size_t>(grid.width * grid.height))
    std::abort();
  checkLayout(hl::CustomPlan{0, grid});
  return 0;
}
