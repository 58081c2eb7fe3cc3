#pragma once
// Inside the layout library: a LayoutPlan as the JSON object that
// layout_file.h describes, and back.
#include "layout/json_text.h"

#include <optional>
#include <string>

#include "layout/layout_plan.h"

namespace hl {

Json layoutJson(const LayoutPlan& plan);

// The plan of a layout object, or the problem (then plan is empty).
std::optional<LayoutPlan> layoutFromJson(const Json& object, std::string& problem);

}  // namespace hl
