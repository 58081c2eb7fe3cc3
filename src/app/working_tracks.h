#pragma once
// Where the zones' music tracks are kept: in the working pattern's sidecar
// in the user's own settings folder, and beside pattern files as the
// window opens and saves them (the "tracks" member, layout/zone_tracks.h).
#include <string>

#include "app/working_layout.h"

namespace hl {

class TForm2;

// Keeps the window's tracks as the working pattern's; a failure is said on
// the status line.
void keepWorkingTracks(TForm2& form);
// Reads the tracks a sidecar names, if any, and uses them in place of the
// window's (true); a refused member is said and changes nothing, a track
// that cannot be read is said and left out.
bool readTracksFrom(TForm2& form, const std::string& sidecarFile, Saying saying);

}  // namespace hl
