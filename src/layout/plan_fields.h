#pragma once
// A layout plan as the layout dialog's fields, and back. The dialog edits
// the fields of every kind at once; the plan is the kind chosen.
#include "layout/layout_plan.h"
#include "platform/layout_dialog.h"

namespace hl {

// The fields showing plan, the other kinds' fields at their starting values
// for lamps lamps in rows of previewWidth (a line that wide, a matrix as
// near that shape as fits). A line's and a ring's lamp count is lamps
// whatever plan says: the pattern drives that many.
LayoutFields fieldsOfPlan(const LayoutPlan& plan, int lamps, int previewWidth);
// The plan of the kind the fields choose (not checked: buildLayout does).
LayoutPlan planOfFields(const LayoutFields& fields);

}  // namespace hl
