#pragma once
// Inside the layout library: a LayoutSpec as the JSON object that
// layout_file.h describes, and back.
#include "layout/json_text.h"

#include <optional>
#include <string>

#include "layout/layout_spec.h"

namespace hl {

Json layoutJson(const LayoutSpec& spec);

// The spec of a layout object, or the problem (then spec is empty).
std::optional<LayoutSpec> layoutFromJson(const Json& object, std::string& problem);

}  // namespace hl
