/*
 * Reads and writes parameter text by kind and holds one value per declared parameter.
 * parseParamValue checks the text and returns an error message, or an empty string, and writes
 * value only on success. ParamValues starts from each declaration's default and then takes set or
 * ramp calls, which replace a value only when the text parses. Course turns a value's from and to
 * into a linear ramp over the clip. Its integral gives phases from speeds, reciprocalIntegral
 * gives cycles from periods, and timeOfIntegral inverts integral.
 */
#include "effects/effect_params.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "model/colour_text.h"

namespace hl::fx {
namespace {

// to_chars writes the shortest form, so a range reads like "0..50".
std::string rangeText(const ParamDecl& decl) {
  const auto number = [](double v) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, v).ptr;
    return std::string(text, end);
  };
  return number(decl.min) + ".." + number(decl.max);
}

bool readNumber(std::string_view text, double& out) {
  if (text.empty() || text.front() == '+') return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The whole text must be used and the number finite. "1.5x" fails, and "inf" or "nan" are
  // refused by isfinite.
  return error == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

// RRGGBB, or #RRGGBB as colour pickers write it.
bool readColour(std::string_view text, CellColor& out) {
  // One leading '#' is dropped.
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  const std::optional<CellColor> colour = colourOfHexText(text);
  if (colour) out = *colour;
  return colour.has_value();
}

std::string parseColours(const ParamDecl& decl, std::string_view text, ParamValue& value) {
  std::vector<CellColor> colours;
  while (true) {
    const std::size_t comma = text.find(',');
    CellColor colour = 0;
    // Each piece between commas must be a colour; the error quotes the piece that failed.
    if (!readColour(text.substr(0, comma), colour))
      return std::string(decl.key) + ": \"" + std::string(text.substr(0, comma)) + "\" is not a colour RRGGBB";
    colours.push_back(colour);
    // With no comma left, the piece just read was the last.
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  // A Colour parameter takes exactly one colour, a Colours one a list.
  if (decl.kind == ParamKind::Colour && colours.size() != 1)
    return std::string(decl.key) + ": one colour RRGGBB is wanted";
  if (colours.size() > static_cast<std::size_t>(kMaxColours))
    return std::string(decl.key) + ": at most " + std::to_string(kMaxColours) + " colours";
  // Colours are stored only after every check passes; from and to are left as they were.
  value.colours = std::move(colours);
  return "";
}

std::string parseChoice(const ParamDecl& decl, std::string_view text, ParamValue& value) {
  const auto found = std::find(decl.choices.begin(), decl.choices.end(), text);
  if (found == decl.choices.end()) {
    std::string names;
    // The error lists the choices joined by '|', e.g. "forward|back|in|out".
    for (std::string_view choice : decl.choices) names += (names.empty() ? "" : "|") + std::string(choice);
    return std::string(decl.key) + ": \"" + std::string(text) + "\" is not one of " + names;
  }
  // A choice is stored as its index, e.g. "back" among forward, back, in, out is 1.
  value.from = value.to = static_cast<double>(found - decl.choices.begin());
  return "";
}

}  // namespace

bool rampable(ParamKind kind) {
  return kind == ParamKind::Number || kind == ParamKind::Fraction || kind == ParamKind::TimeMs;
}

std::string parseParamValue(const ParamDecl& decl, std::string_view text, ParamValue& value) {
  switch (decl.kind) {
    case ParamKind::Colour:
    case ParamKind::Colours:
      return parseColours(decl, text, value);
    case ParamKind::Choice:
      return parseChoice(decl, text, value);
    case ParamKind::Switch:
      // A switch takes only the exact texts "0" and "1".
      if (text != "0" && text != "1") return std::string(decl.key) + ": 0 or 1 is wanted";
      value.from = value.to = text == "1" ? 1 : 0;
      return "";
    default:
      break;
  }
  // Every other kind is a plain number.
  double number = 0;
  if (!readNumber(text, number))
    return std::string(decl.key) + ": \"" + std::string(text) + "\" is not a number";
  // Both ends of the range are allowed.
  if (number < decl.min || number > decl.max)
    return std::string(decl.key) + ": " + std::string(text) + " is outside " + rangeText(decl);
  if (decl.integer && number != std::floor(number))
    return std::string(decl.key) + ": " + std::string(text) + " is not a whole number";
  // A set value has from equal to to, so its Course is constant.
  value.from = value.to = number;
  return "";
}

std::string formatParamValue(const ParamDecl& decl, const ParamValue& value) {
  switch (decl.kind) {
    case ParamKind::Colour:
    case ParamKind::Colours: {
      std::string text;
      for (CellColor colour : value.colours) text += (text.empty() ? "" : ",") + hexTextOfColour(colour);
      return text;
    }
    case ParamKind::Choice: {
      // A choice index goes back to its name; an index out of range gives an empty string.
      const auto index = static_cast<std::size_t>(value.from);
      return index < decl.choices.size() ? std::string(decl.choices[index]) : "";
    }
    default: {
      char text[32];
      // Only from is written, so a ramp's end value is not part of this text.
      const auto end = std::to_chars(text, text + sizeof text, value.from).ptr;
      return std::string(text, end);
    }
  }
}

// Only a pointer to decls is kept, so the declarations must outlive these values. Keys are looked
// up in them by index.
ParamValues::ParamValues(const std::vector<ParamDecl>& decls) : decls_(&decls) {
  for (const ParamDecl& decl : decls) {
    ParamValue value;
    // A default is parsed like user text, and one that fails is a logic_error rather than a
    // message.
    if (!parseParamValue(decl, decl.defaultText, value).empty())
      throw std::logic_error("effect parameter " + std::string(decl.key) + " has a default outside its range");
    values_.push_back(std::move(value));
  }
}

int ParamValues::indexOf(std::string_view key) const {
  // With no declarations every key is unknown.
  if (!decls_) return -1;
  for (std::size_t i = 0; i < decls_->size(); ++i)
    if ((*decls_)[i].key == key) return static_cast<int>(i);
  return -1;
}

const ParamValue& ParamValues::value(std::string_view key) const {
  const int index = indexOf(key);
  // An unknown key throws here, while set and ramp return a message instead.
  if (index < 0) throw std::logic_error("no effect parameter " + std::string(key));
  return values_[static_cast<std::size_t>(index)];
}

std::string ParamValues::set(std::string_view key, std::string_view text) {
  const int index = indexOf(key);
  if (index < 0) return "no parameter \"" + std::string(key) + "\"";
  ParamValue value;
  std::string problem = parseParamValue((*decls_)[static_cast<std::size_t>(index)], text, value);
  // A failed parse leaves the old value in place.
  if (problem.empty()) values_[static_cast<std::size_t>(index)] = std::move(value);
  return problem;
}

std::string ParamValues::ramp(std::string_view key, std::string_view fromText, std::string_view toText) {
  const int index = indexOf(key);
  if (index < 0) return "no parameter \"" + std::string(key) + "\"";
  const ParamDecl& decl = (*decls_)[static_cast<std::size_t>(index)];
  // Only Number, Fraction and TimeMs can ramp; colours, choices and switches cannot.
  if (!rampable(decl.kind)) return std::string(key) + " cannot ramp";
  ParamValue from, to;
  std::string problem = parseParamValue(decl, fromText, from);
  if (problem.empty()) problem = parseParamValue(decl, toText, to);
  if (!problem.empty()) return problem;
  // The ramp keeps from's number as start and to's number as end, with no colours.
  values_[static_cast<std::size_t>(index)] = ParamValue{.from = from.from, .to = to.from, .colours = {}};
  return "";
}

// --- Course ------------------------------------------------------------------

Course::Course(const ParamValue& value, double clipMs)
    : from_(value.from), to_(value.to), clipMs_(clipMs > 0 ? clipMs : 0) {}

// With from 0, to 10 and a 1000 ms clip, t = 250 gives 2.5. A clip of length 0 always gives to.
double Course::at(double tMs) const {
  if (clipMs_ <= 0 || tMs >= clipMs_) return to_;
  if (tMs <= 0) return from_;
  return from_ + (to_ - from_) * tMs / clipMs_;
}

// This is the area under the value over time in value-seconds, so a speed in passes per second
// gives passes. For from 1, to 3 over 2000 ms, t = 3000 gives (4000 + 3000) / 1000 = 7.
double Course::integral(double tMs) const {
  if (tMs <= 0) return 0;
  const double rampMs = std::min(tMs, clipMs_);
  const double duringRamp = rampMs * (from_ + at(rampMs)) / 2;
  return (duringRamp + (tMs - rampMs) * to_) / 1000;
}

// This gives cycles of a period in ms, the integral of 1 / period. A constant 4000 ms period at t
// = 6000 gives 1.5.
double Course::reciprocalIntegral(double tMs) const {
  if (tMs <= 0) return 0;
  const double rampMs = std::min(tMs, clipMs_);
  double duringRamp = 0;
  if (rampMs > 0) {
    const double end = at(rampMs);
    // Periods are positive; the integral of 1 / (a + k t) is ln(...) / k.
    duringRamp = std::abs(end - from_) < 1e-9 * from_ ? rampMs / from_
                                                     : clipMs_ / (to_ - from_) * std::log(end / from_);
  }
  // After the ramp the period stays at to.
  return duringRamp + (tMs - rampMs) / to_;
}

// Returns the time at which integral reaches phase. A phase reached only after the ramp, when to
// is not positive, is never reached and gives infinity.
double Course::timeOfIntegral(double phase) const {
  if (phase <= 0) return 0;
  const double target = phase * 1000;  // in value x ms
  const double rampArea = clipMs_ * (from_ + to_) / 2;
  if (target > rampArea || clipMs_ <= 0) {
    if (to_ <= 0) return std::numeric_limits<double>::infinity();
    return clipMs_ + (target - rampArea) / to_;
  }
  // from t + k t^2 / 2 = target, with k the ramp's slope.
  const double k = (to_ - from_) / clipMs_;
  if (std::abs(k) < 1e-12) return from_ > 0 ? target / from_ : std::numeric_limits<double>::infinity();
  // For from 1, to 3 over 2000 ms and phase 2, target is 2000 and k is 0.001. The discriminant is
  // 5, and t = (sqrt 5 - 1) / 0.001, about 1236 ms. The max keeps the root real.
  const double discriminant = std::max(0.0, from_ * from_ + 2 * k * target);
  return (std::sqrt(discriminant) - from_) / k;
}

}  // namespace hl::fx
