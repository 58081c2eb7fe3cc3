#pragma once
// What a picture or spreadsheet import tells the user, by text id (see
// model/wording.h).
#include <array>

#include "model/wording.h"

namespace hl::editor_text {

inline constexpr TextId kPictureMissing{"Msg.PictureMissing", "找不到图片文件：{path}"};
inline constexpr TextId kPictureUnreadable{"Msg.PictureUnreadable", "无法读取图片：{path}"};
inline constexpr TextId kPictureUnreadableDetail{"Msg.PictureUnreadableDetail", "无法读取图片：{path}（{detail}）"};
inline constexpr TextId kPictureTooLarge{"Msg.PictureTooLarge", "图片太大，未导入：{path}"};
inline constexpr TextId kPictureEmpty{"Msg.PictureEmpty", "图片是空的，未导入"};
inline constexpr TextId kPictureMalformed{"Msg.PictureMalformed", "图片数据不完整，未导入"};
inline constexpr TextId kStartOutsideZone{"Msg.StartOutsideZone", "起始格不在本区的路和帧内，未导入"};
inline constexpr TextId kImported{"Msg.Imported", "已导入 {frames} 帧 × {channels} 路"};
// Each added to kImported after a separator.
inline constexpr TextId kFramesCut{"Msg.FramesCut", "；第 {last} 帧之后的 {cut} 帧被裁掉"};
inline constexpr TextId kChannelsCut{"Msg.ChannelsCut", "；第 {last} 路之后的 {cut} 路被裁掉"};

// The read-out of the cell under the pointer, shown behind three spaces;
// {levels} is a single-colour cell's "(R:.. G:.. B:..)", else empty.
inline constexpr TextId kCellReadout{"Msg.CellReadout", "No {channel} Number   No {frame} step number {levels}"};

inline constexpr std::array kAll = {
    kPictureMissing, kPictureUnreadable, kPictureUnreadableDetail, kPictureTooLarge, kPictureEmpty,
    kPictureMalformed, kStartOutsideZone, kImported, kFramesCut, kChannelsCut, kCellReadout,
};

}  // namespace hl::editor_text
