#pragma once
// Inside the layout library: the "preview" member of a sidecar as JSON.
#include <filesystem>

#include "layout/json_text.h"
#include "layout/preview_look.h"

namespace hl {

// The member for look, its picture's path relative to folder (the
// sidecar's) when the picture lies inside it.
Json previewLookJson(const PreviewLook& look, const std::filesystem::path& folder);

}  // namespace hl
