#pragma once
// Inside the layout library: the "tracks" member of a sidecar as JSON.
#include <filesystem>

#include "layout/json_text.h"
#include "layout/zone_tracks.h"

namespace hl {

// Sets sidecar's member for tracks (paths relative to folder, the
// sidecar's, where the track lies inside it), or removes it when there is
// no track.
void setZoneTracksMember(Json& sidecar, const ZoneTracks& tracks, const std::filesystem::path& folder);

}  // namespace hl
