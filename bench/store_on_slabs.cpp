// Linked into the benchmarks of the pattern store: the store takes its
// chunks from the huge-page slabs, as in the programs, before main runs.
#include "platform/huge_page_slabs.h"

namespace {

[[maybe_unused]] const bool kStoreOnSlabs = (hl::useHugePageSlabsForTheStore(), true);

}  // namespace
