#pragma once
// What the effect dialog edits and plays, as plain data. The platform layer
// sits below the effects library, so nothing here names an effect type: the
// window fills the request from the effects' declarations, and its
// callbacks (built on the effects library) check a choice and render the
// preview strip. The front-end's dialog only shows the fields, forwards
// their edits and draws the pictures the callbacks return.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace hl {

// One parameter's control, made from its declaration.
struct EffectFieldInfo {
  enum Kind { Number, Colour, Colours, Choice, Switch };
  std::string key;  // the command line's name
  std::string caption;
  Kind kind = Number;
  double min = 0, max = 1;
  int decimals = 0;  // a Number's digits after the point
  std::vector<std::string> choiceNames;     // a Choice's values, as the command line names them
  std::vector<std::string> choiceCaptions;  // and as the dialog shows them
  bool rampable = false;
};

struct EffectInfo {
  std::string name;  // the command line's name
  std::string caption;
  std::vector<EffectFieldInfo> fields;
};

// A field's value as the command line types it (a Choice's name, a
// Switch's 0 or 1); a ramped number runs from text to toText.
struct EffectFieldValue {
  std::string text;
  bool ramped = false;
  std::string toText;
  bool operator==(const EffectFieldValue&) const = default;
};

struct EffectChoice {
  int effect = 0;  // index into the request's effects
  // By effect, by field: every effect keeps what was set for it.
  std::vector<std::vector<EffectFieldValue>> values;
  int blend = 0;  // replace, lighten, multiply, add
  bool stepTimes = false;  // set every hold time of the block to stepMs first
  int stepMs = 50;
  int seed = 1;
  bool operator==(const EffectChoice&) const = default;
};

// One picture of the preview strip: a pixel a lamp, kNoLamp where no lamp
// hangs; colours with red in the lowest byte.
struct EffectStripPicture {
  static constexpr std::int32_t kNoLamp = -1;
  int width = 0;
  int height = 0;
  std::vector<std::int32_t> pixels;  // row order
};

struct EffectDialogTexts {
  std::string title, effect, blend, timing, keepTimes, stepTimes, seed, rampTo, ok, cancel;
  std::vector<std::string> blends;  // by EffectChoice::blend
};

struct EffectDialogRequest {
  EffectDialogTexts texts;
  std::vector<EffectInfo> effects;
  EffectChoice choice;  // in: what the dialog opens with; out: the one accepted
  int lamps = 0, frames = 0;  // the block's size, shown in the title
  // Makes choice the clip the strip plays: "" or the problem that refuses
  // it (then the dialog's OK is disabled).
  std::function<std::string(const EffectChoice& choice)> prepare;
  // The picture the prepared clip shows playMs into the block (taken modulo
  // the block's length); gives the ms until the picture next changes.
  std::function<double(double playMs, EffectStripPicture& picture)> render;
};

}  // namespace hl
