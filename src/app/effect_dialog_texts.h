/*
 * Each id pairs a lookup key with its default wording. Names in braces are filled by the Phrase
 * that uses the id, as effectDialogTexts fills the title's channels and frames.
 */
#pragma once
// What the effect dialog shows and says, by text id (see model/wording.h);
// the effects' own captions are the effects library's.
#include <array>

#include "model/wording.h"

namespace hl::effect_dialog_text {

// {channels} is the block's lamp count and {frames} its frame count.
inline constexpr TextId kTitle{"Msg.EffectDialogTitle", "效果：{channels} 路 × {frames} 帧"};
inline constexpr TextId kEffect{"Msg.EffectDialogEffect", "效果"};
inline constexpr TextId kBlend{"Msg.EffectDialogBlend", "叠加"};
inline constexpr TextId kBlendReplace{"Msg.EffectDialogBlendReplace", "替换"};
inline constexpr TextId kBlendLighten{"Msg.EffectDialogBlendLighten", "取亮"};
inline constexpr TextId kBlendMultiply{"Msg.EffectDialogBlendMultiply", "相乘（遮罩）"};
inline constexpr TextId kBlendAdd{"Msg.EffectDialogBlendAdd", "相加"};
inline constexpr TextId kTiming{"Msg.EffectDialogTiming", "帧时间"};
inline constexpr TextId kKeepTimes{"Msg.EffectDialogKeepTimes", "保留各帧时间"};
inline constexpr TextId kStepTimes{"Msg.EffectDialogStepTimes", "都设为（毫秒）"};
inline constexpr TextId kSeed{"Msg.EffectDialogSeed", "随机种子"};
inline constexpr TextId kRampTo{"Msg.EffectDialogRampTo", "渐变到"};
inline constexpr TextId kOk{"Msg.EffectDialogOk", "确定"};
inline constexpr TextId kCancel{"Msg.EffectDialogCancel", "取消"};
// A value the effect refuses; {field} the parameter's caption.
inline constexpr TextId kBadValue{"Msg.EffectBadValue", "{field}：“{value}”不可用"};
// Shown when the grid outlines no block inside the zone's lamps and frames, and the dialog does
// not open.
inline constexpr TextId kNeedsBlock{"Msg.EffectNeedsBlock", "请先在表格中选中要加效果的格子"};

// The order matters: the dialog's blend index goes through clipOfChoice, clamped to 0..3 and cast
// to fx::Blend, so the nth caption stands for the nth blend, and four entries fill that range.
inline constexpr std::array kBlends = {kBlendReplace, kBlendLighten, kBlendMultiply, kBlendAdd};

// Holds each of the sixteen ids above exactly once, the four blend ids among them.
inline constexpr std::array kAll = {
    kTitle,     kEffect,    kBlend, kBlendReplace, kBlendLighten, kBlendMultiply, kBlendAdd, kTiming, kKeepTimes,
    kStepTimes, kSeed,      kRampTo, kOk,          kCancel,       kBadValue,      kNeedsBlock,
};

}  // namespace hl::effect_dialog_text
