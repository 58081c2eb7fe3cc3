#pragma once
// An effect's parameters: each declared once with its kind, range and
// default, so that the dialog, the command line and the help are all made
// from the declaration; and their values for one clip, where a number may
// ramp linearly in time from a start to an end value across the clip.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/types.h"
#include "model/wording.h"

namespace hl::fx {

enum class ParamKind {
  Number,    // a decimal number in min..max (an integer where `integer`)
  Fraction,  // 0..1
  TimeMs,    // milliseconds in min..max
  Colour,    // RRGGBB
  Colours,   // RRGGBB,RRGGBB,... (1 to kMaxColours)
  Choice,    // one of `choices`, by name
  Switch,    // 0 or 1
};

inline constexpr int kMaxColours = 16;

struct ParamDecl {
  std::string_view key;  // the command line's name, e.g. "speed"
  TextId caption;        // the dialog's caption
  ParamKind kind = ParamKind::Number;
  double min = 0, max = 1;
  std::string_view defaultText;  // as typed on the command line
  std::vector<std::string_view> choices = {};  // a Choice's names, in order
  bool integer = false;  // a Number taking whole values only
};

// Whether values of this kind can ramp across a clip.
bool rampable(ParamKind kind);

// The value of one parameter. Numbers, times, fractions, choices (index)
// and switches live in from/to (to == from unless ramped); colours in
// colours (one for a Colour).
struct ParamValue {
  double from = 0, to = 0;
  std::vector<CellColor> colours;
  bool operator==(const ParamValue&) const = default;
};

// Reads text as a value of decl: "" or why it is refused (in English, for
// the command line; the dialog's controls only offer valid values).
std::string parseParamValue(const ParamDecl& decl, std::string_view text, ParamValue& value);
// The value as the command line types it (the start value of a ramp).
std::string formatParamValue(const ParamDecl& decl, const ParamValue& value);

// The values of every parameter of an effect, by position in its list of
// declarations, and the length of the clip they ramp across.
class ParamValues {
 public:
  ParamValues() = default;
  // Every parameter at its default.
  explicit ParamValues(const std::vector<ParamDecl>& decls);

  // KEY=VALUE: "" or why it is refused (unknown key, bad value); the values
  // are unchanged when refused.
  std::string set(std::string_view key, std::string_view text);
  // KEY=FROM:TO for a number, time or fraction: "" or why it is refused.
  std::string ramp(std::string_view key, std::string_view fromText, std::string_view toText);

  const std::vector<ParamDecl>& decls() const { return *decls_; }
  const std::vector<ParamValue>& values() const { return values_; }
  std::vector<ParamValue>& values() { return values_; }
  // The index of key in the declarations; -1 when there is none.
  int indexOf(std::string_view key) const;
  const ParamValue& value(std::string_view key) const;

  bool operator==(const ParamValues& other) const { return values_ == other.values_; }

 private:
  const std::vector<ParamDecl>* decls_ = nullptr;
  std::vector<ParamValue> values_;
};

// A parameter's course over a clip of clipMs: `from` at t = 0 rising or
// falling linearly to `to` at t = clipMs, and `to` after it. Every moving
// quantity is the integral of such a course, so a ramp never makes a jump.
class Course {
 public:
  Course(const ParamValue& value, double clipMs);
  double at(double tMs) const;
  // The integral of the value from 0 to t, in value x seconds: the phase in
  // cycles of a speed in cycles a second.
  double integral(double tMs) const;
  // The integral of 1 / value from 0 to t, in cycles of a period in ms.
  double reciprocalIntegral(double tMs) const;
  // The time at which integral() reaches phase (phase >= 0); infinity when
  // it never does (a speed of 0).
  double timeOfIntegral(double phase) const;

 private:
  double from_, to_, clipMs_;
};

}  // namespace hl::fx
