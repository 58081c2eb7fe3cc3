/*
 * Text ids of the music messages: each pairs a key looked up in the language file with the
 * program's own wording, whose braced names Phrase's with calls fill in.
 */
#pragma once
// What the window says about music tracks, by text id (see model/wording.h).
#include <array>

#include "model/wording.h"

namespace hl::music_text {

// {reason} in the audio reader's words.
inline constexpr TextId kTrackUnreadable{"Msg.TrackUnreadable", "无法读取音乐文件，未采用：\n{path}\n{reason}"};
// {tempo} arrives already formatted to one decimal.
inline constexpr TextId kTrackInUse{"Msg.TrackInUse", "第{zone}区音乐：{name}，{seconds} 秒，{tempo} BPM"};
inline constexpr TextId kTrackNoTempo{"Msg.TrackNoTempo", "第{zone}区音乐：{name}，{seconds} 秒，未找到节拍"};
inline constexpr TextId kNoTrack{"Msg.NoTrack", "本区没有音乐，请先用“音乐…”选择"};
inline constexpr TextId kFramesOnBeats{"Msg.FramesOnBeats", "已按节拍设置 {frames} 帧的时间"};
inline constexpr TextId kNoFramesOnBeats{"Msg.NoFramesOnBeats", "此帧之后没有可以按节拍分的帧"};
inline constexpr TextId kCannotKeepTracks{"Msg.CannotKeepTracks", "无法保存音乐设置：{reason}"};
inline constexpr TextId kPreviewSilent{"Msg.PreviewSilent", "无法播放声音，预览无声进行：{reason}"};

// Holds all eight ids above; a new id must be added here to be among them.
inline constexpr std::array kAll = {kTrackUnreadable, kTrackInUse, kTrackNoTempo, kNoTrack,
                                    kFramesOnBeats,   kNoFramesOnBeats, kCannotKeepTracks, kPreviewSilent};

}  // namespace hl::music_text
