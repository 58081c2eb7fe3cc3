#include "editor/picture_import_text.h"

namespace hl {

using std::to_string;

std::string describePictureRead(const PictureRead& read, const std::string& path) {
  switch (read.failure) {
    case PictureRead::Failure::Missing:
      return "找不到图片文件：" + path;
    case PictureRead::Failure::Unreadable:
      return "无法读取图片：" + path + (read.detail.empty() ? "" : "（" + read.detail + "）");
    case PictureRead::Failure::TooLarge:
      return "图片太大，未导入：" + path;
    case PictureRead::Failure::None:
      break;
  }
  return {};
}

std::string describePictureReadEnglish(const PictureRead& read, const std::string& path) {
  switch (read.failure) {
    case PictureRead::Failure::Missing:
      return path + ": no such file";
    case PictureRead::Failure::Unreadable:
      return path + ": cannot read the picture" + (read.detail.empty() ? "" : " (" + read.detail + ")");
    case PictureRead::Failure::TooLarge:
      return path + ": the picture is too large to import";
    case PictureRead::Failure::None:
      break;
  }
  return {};
}

std::string describePictureImport(const PictureImportOutcome& o) {
  switch (o.problem) {
    case PictureProblem::Empty:
      return "图片是空的，未导入";
    case PictureProblem::Malformed:
      return "图片数据不完整，未导入";
    case PictureProblem::NoRoom:
      return "起始格不在本区的路和帧内，未导入";
    case PictureProblem::None:
      break;
  }
  std::string text = "已导入 " + to_string(o.frames) + " 帧 × " + to_string(o.channels) + " 路";
  if (o.framesCut > 0) text += "；第 " + to_string(o.lastFrame) + " 帧之后的 " + to_string(o.framesCut) + " 帧被裁掉";
  if (o.channelsCut > 0)
    text += "；第 " + to_string(o.lastChannel) + " 路之后的 " + to_string(o.channelsCut) + " 路被裁掉";
  return text;
}

std::string describePictureImportEnglish(const PictureImportOutcome& o) {
  switch (o.problem) {
    case PictureProblem::Empty:
      return "the picture is empty; nothing imported";
    case PictureProblem::Malformed:
      return "the picture's pixel data is incomplete; nothing imported";
    case PictureProblem::NoRoom:
      return "the first cell lies outside the zone's channels and frames; nothing imported";
    case PictureProblem::None:
      break;
  }
  std::string text = "imported " + to_string(o.frames) + " frames x " + to_string(o.channels) + " channels";
  if (o.framesCut > 0)
    text += "; cut " + to_string(o.framesCut) + " frames after frame " + to_string(o.lastFrame);
  if (o.channelsCut > 0)
    text += "; cut " + to_string(o.channelsCut) + " channels after channel " + to_string(o.lastChannel);
  return text;
}

}  // namespace hl
