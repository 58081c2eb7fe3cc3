/*
 * The text ids behind the effects' captions, their parameters' captions and their choices'
 * captions, each pairing a key with a default text. The key prefix marks the group: Msg.Effect.
 * for effects, Msg.EffectParam. for parameters and Msg.EffectChoice. for choices. kAll gathers all
 * 50 constants, and choiceCaption turns a choice's name into its caption, falling back to a
 * verbatim text.
 */
#pragma once
// The effects' captions, their parameters' and their choices', by text id
// (see model/wording.h): the dialog shows them in the interface language.
#include <array>

#include "model/wording.h"

namespace hl::effects_text {

// Effects.
inline constexpr TextId kWash{"Msg.Effect.Wash", "颜色渐变"};
// Each effect caption has its own key. Renaming a key's string changes which translation the
// wording lookup finds, though the default text still shows.
inline constexpr TextId kChase{"Msg.Effect.Chase", "追逐"};
inline constexpr TextId kTheatre{"Msg.Effect.Theatre", "跑马灯"};
inline constexpr TextId kBars{"Msg.Effect.Bars", "色条"};
inline constexpr TextId kTwinkle{"Msg.Effect.Twinkle", "闪烁"};
inline constexpr TextId kSparkle{"Msg.Effect.Sparkle", "星光"};
inline constexpr TextId kStrobe{"Msg.Effect.Strobe", "频闪"};
inline constexpr TextId kBreathe{"Msg.Effect.Breathe", "呼吸"};
inline constexpr TextId kWipe{"Msg.Effect.Wipe", "擦除"};
inline constexpr TextId kScanner{"Msg.Effect.Scanner", "扫描"};
inline constexpr TextId kMeteor{"Msg.Effect.Meteor", "流星"};
inline constexpr TextId kFire{"Msg.Effect.Fire", "火焰"};
inline constexpr TextId kPlasma{"Msg.Effect.Plasma", "等离子"};

// Parameters, by key.
inline constexpr TextId kColours{"Msg.EffectParam.Colours", "颜色组"};
inline constexpr TextId kColour{"Msg.EffectParam.Colour", "颜色"};
inline constexpr TextId kSpeed{"Msg.EffectParam.Speed", "速度（周/秒）"};
inline constexpr TextId kSpread{"Msg.EffectParam.Spread", "铺开"};
inline constexpr TextId kCount{"Msg.EffectParam.Count", "个数"};
inline constexpr TextId kSize{"Msg.EffectParam.Size", "长度（%）"};
inline constexpr TextId kDirection{"Msg.EffectParam.Direction", "方向"};
inline constexpr TextId kFade{"Msg.EffectParam.Fade", "渐隐"};
inline constexpr TextId kBand{"Msg.EffectParam.Band", "亮段（灯）"};
inline constexpr TextId kGap{"Msg.EffectParam.Gap", "间隔（灯）"};
inline constexpr TextId kReverse{"Msg.EffectParam.Reverse", "反向"};
// kBars already names the effect's caption, so this parameter's constant is kBarsPerColour. Its
// key "Msg.EffectParam.Bars" differs from the effect's "Msg.Effect.Bars", so the two are
// translated separately.
inline constexpr TextId kBarsPerColour{"Msg.EffectParam.Bars", "每色条数"};
inline constexpr TextId kHighlight{"Msg.EffectParam.Highlight", "高亮"};
inline constexpr TextId kDensity{"Msg.EffectParam.Density", "密度"};
inline constexpr TextId kBackground{"Msg.EffectParam.Background", "背景色"};
inline constexpr TextId kRate{"Msg.EffectParam.Rate", "每秒火花"};
inline constexpr TextId kDecay{"Msg.EffectParam.Decay", "衰减（毫秒）"};
inline constexpr TextId kPeriod{"Msg.EffectParam.Period", "周期（毫秒）"};
inline constexpr TextId kDuty{"Msg.EffectParam.Duty", "占空比"};
inline constexpr TextId kLow{"Msg.EffectParam.Low", "最暗"};
inline constexpr TextId kHigh{"Msg.EffectParam.High", "最亮"};
inline constexpr TextId kSoft{"Msg.EffectParam.Soft", "柔边"};
// kSweep has the same default text as the choice kBounce below but a separate key. Their
// translations can therefore differ.
inline constexpr TextId kSweep{"Msg.EffectParam.Sweep", "往返"};
inline constexpr TextId kTrail{"Msg.EffectParam.Trail", "拖尾（毫秒）"};
inline constexpr TextId kDual{"Msg.EffectParam.Dual", "双头"};
inline constexpr TextId kRandom{"Msg.EffectParam.Random", "随机衰减"};
inline constexpr TextId kCooling{"Msg.EffectParam.Cooling", "冷却"};
inline constexpr TextId kSparking{"Msg.EffectParam.Sparking", "点火"};
inline constexpr TextId kScale{"Msg.EffectParam.Scale", "尺度"};
inline constexpr TextId kAxis{"Msg.EffectParam.Axis", "方向轴"};

// Choices, by name.
inline constexpr TextId kForward{"Msg.EffectChoice.Forward", "向前"};
inline constexpr TextId kBack{"Msg.EffectChoice.Back", "向后"};
inline constexpr TextId kBounce{"Msg.EffectChoice.Bounce", "往返"};
inline constexpr TextId kIn{"Msg.EffectChoice.In", "向内"};
inline constexpr TextId kOut{"Msg.EffectChoice.Out", "向外"};
// The axis choices are keyed by the short names ".X" and ".Y", not by the constant names kAlongX
// and kAlongY.
inline constexpr TextId kAlongX{"Msg.EffectChoice.X", "横向 (x)"};
inline constexpr TextId kAlongY{"Msg.EffectChoice.Y", "纵向 (y)"};

// std::array deduces both the element type and the size, 50, from this list. Each constant
// declared above appears here exactly once, so a new text added above is left out of kAll until it
// is listed here too.
inline constexpr std::array kAll = {
    kWash,     kChase,      kTheatre, kBars,    kTwinkle, kSparkle,    kStrobe,   kBreathe, kWipe,     kScanner,
    kMeteor,   kFire,       kPlasma,  kColours, kColour,  kSpeed,      kSpread,   kCount,   kSize,     kDirection,
    kFade,     kBand,       kGap,     kReverse, kBarsPerColour, kHighlight, kDensity, kBackground, kRate, kDecay,
    kPeriod,   kDuty,       kLow,     kHigh,    kSoft,    kSweep,      kTrail,    kDual,    kRandom,   kCooling,
    kSparking, kScale,      kAxis,    kForward, kBack,    kBounce,     kIn,       kOut,     kAlongX,   kAlongY,
};

// The caption of a choice's name ("forward", "x", ...); a verbatim text for
// a name without one.
TextId choiceCaption(std::string_view name);

}  // namespace hl::effects_text
