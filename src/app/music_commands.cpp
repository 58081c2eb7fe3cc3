// "音乐…" on the grid's menu gives the zone shown a music track: it is read
// and analysed at once, drawn in the grid's frame-number row under the
// frames that play over it, and kept with the work. "按节拍分帧" sets the
// hold times from the anchor cell's frame on so that the frames end on the
// track's beats (every one, every 2nd or 4th) or onsets, as one undo step.
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/file_dialog_start.h"
#include "app/form2.h"
#include "app/grid_edit.h"
#include "app/music_texts.h"
#include "app/working_tracks.h"
#include "app/zone_music.h"
#include "editor/beat_frames.h"
#include "editor/grid_map.h"
#include "formats/pattern_image.h"
#include "layout/zone_tracks.h"

namespace hl {
namespace {

constexpr const char* kMusicFilter =
    "Music (*.wav;*.flac;*.ogg;*.mp3)|*.wav;*.flac;*.ogg;*.mp3|All files (*.*)|*.*";

// The status text for a track taken: the zone counted from 1, the file name without its folder,
// whole seconds, and the tempo only when one was found.
Phrase trackInUse(int zone, const ZoneTrack& track) {
  const std::string name = std::filesystem::path(track.path).filename().string();
  const std::string seconds = std::to_string(static_cast<long long>(track.summary.durationMs / 1000 + 0.5));
  if (track.tempoBpm <= 0)
    return Phrase(music_text::kTrackNoTempo).with("zone", zone + 1).with("name", name).with("seconds", seconds);
  char tempo[16];
  // One decimal: a tempo of 127.96 shows as "128.0".
  std::snprintf(tempo, sizeof tempo, "%.1f", track.tempoBpm);
  return Phrase(music_text::kTrackInUse)
      .with("zone", zone + 1)
      .with("name", name)
      .with("seconds", seconds)
      .with("tempo", tempo);
}

}  // namespace

// The sidecar keeps only paths; reading it back loads and analyses each file again.
ZoneTracks TForm2::trackPaths() const {
  ZoneTracks paths;
  for (const auto& [zone, track] : zoneTracks) paths.byZone[zone] = track.path;
  return paths;
}

void TForm2::showTrackRow() {
  // The frame-number row grows only while the shown zone has a track, which gives the track's
  // drawing room.
  StringGrid1->setRowHeight(0, zoneTracks.count(editor.zone) ? kTrackFrameRowHeight : kPlainFrameRowHeight);
  StringGrid1->repaint();
}

// A refusal goes to a box when the user chose the file, else to the status bar, and it leaves the
// zone's earlier track in place.
bool TForm2::useTrack(int zone, const std::string& path, bool sayInABox) {
  std::string problem;
  std::optional<ZoneTrack> track = loadZoneTrack(path, problem);
  if (!track) {
    const Phrase refused = Phrase(music_text::kTrackUnreadable).with("path", path).with("reason", problem);
    if (sayInABox) showInfo(refused);
    else showStatus(refused);
    return false;
  }
  showStatus(trackInUse(zone, *track));
  zoneTracks[zone] = std::move(*track);
  if (zone == editor.zone) showTrackRow();
  return true;
}

void TForm2::Music1Click(TObject*) {
  const std::string path = chooseFileToOpen(*this, FileDialogUse::OpenMusic, kMusicFilter, 1);
  // Only a track taken is written to the sidecar; a cancel or a refusal writes nothing.
  if (path.empty() || !useTrack(editor.zone, path, true)) return;
  keepWorkingTracks(*this);
}

void TForm2::MusicOff1Click(TObject*) {
  if (zoneTracks.erase(editor.zone) == 0) return;
  showTrackRow();
  keepWorkingTracks(*this);
}

void TForm2::BeatFramesClick(TObject* Sender) {
  const auto found = zoneTracks.find(editor.zone);
  if (found == zoneTracks.end()) {
    showInfo(music_text::kNoTrack);
    return;
  }
  const TrackSummary& track = found->second.summary;
  // These menu items share this handler. The sender picks onset or beat marks and the step, and
  // any other sender means every beat.
  const bool onsets = Sender == BeatFramesOnsets;
  const int every = Sender == BeatFramesEvery2 ? 2 : Sender == BeatFramesEvery4 ? 4 : 1;
  const GridEdit edit{*this};
  const BeatFramesResult result =
      setFramesOnBeats(project, {.zone = editor.zone,
                                 .fromFrame = frameIndexOfColumn(editor.anchorCell.x),
                                 .marksMs = onsets ? track.onsetsMs : track.beatsMs,
                                 .every = every,
                                 .trackEndMs = track.durationMs,
                                 .lastFrame = lastUsedFrame(project, editor.zone, project.pattern.lampCount)});
  // A run that set no frame is said in a box rather than as a count of zero.
  if (result.framesSet == 0) {
    showInfo(music_text::kNoFramesOnBeats);
    return;
  }
  showStatus(Phrase(music_text::kFramesOnBeats).with("frames", result.framesSet));
}

void keepWorkingTracks(TForm2& form) {
  const std::string path = workingSidecarPath(form);
  // An empty sidecar path leaves nowhere to keep the tracks, and a failed write is only shown in
  // the status bar.
  if (path.empty()) return;
  if (const std::string problem = writeZoneTracks(path, form.trackPaths()); !problem.empty())
    form.showStatus(Phrase(music_text::kCannotKeepTracks).with("reason", problem));
}

bool readTracksFrom(TForm2& form, const std::string& sidecarFile, Saying saying) {
  const ZoneTracksRead read = readZoneTracks(sidecarFile);
  // None gives false without a word. A refused sidecar is reported like an unreadable track and
  // keeps the current tracks.
  if (read.status == ZoneTracksRead::Status::None) return false;
  if (read.status == ZoneTracksRead::Status::Refused) {
    const Phrase refused = Phrase(music_text::kTrackUnreadable).with("path", sidecarFile).with("reason", read.problem);
    if (saying == Saying::InABox) form.showInfo(refused);
    else form.showStatus(refused);
    return false;
  }
  // The tracks are cleared first, so a zone missing from the sidecar loses its track. An
  // unreadable track is reported and skipped, and the result stays true.
  form.zoneTracks.clear();
  for (const auto& [zone, path] : read.tracks.byZone) form.useTrack(zone, path, saying == Saying::InABox);
  // This second redraw is needed because useTrack never shrinks the row when the shown zone's
  // track was only cleared.
  form.showTrackRow();
  return true;
}

}  // namespace hl
