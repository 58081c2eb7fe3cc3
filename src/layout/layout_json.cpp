/*
 * Converts a LayoutPlan to and from a JSON object keyed by "kind". layoutJson writes the fields of
 * whichever alternative the plan holds. layoutFromJson checks the object and its "kind", finds the
 * matching entry in kKindReaders, and passes a FieldReader built with that kind's allowed field
 * names to the kind's read function. That function fills a default-constructed plan field by
 * field, so absent optional fields keep the struct's defaults. The reader keeps only the first
 * problem, and after it every later read does nothing, so the caller reports one message.
 */
#include "layout/layout_json.h"

#include <array>
#include <cmath>
#include <set>

namespace hl {
namespace {

using json = Json;

// Listed in the order of Corner's enumerators, so the index that choice() returns casts straight
// to Corner, and layoutJson can index this array with a cast Corner.
constexpr std::array<const char*, 4> kCornerNames = {"top-left", "top-right", "bottom-left", "bottom-right"};

// Reads the fields of one layout object, refusing unknown fields and fields
// of the wrong type; the first problem wins and later reads do nothing.
class FieldReader {
 public:
  // "kind" is added so the field that picked this reader is not reported as unknown. The first
  // unknown key sets the problem, and from then on field() returns null, so every read the kind
  // function makes is skipped.
  FieldReader(const json& object, std::string kind, std::set<std::string> known)
      : object_(object), kind_(std::move(kind)) {
    known.insert("kind");
    for (const auto& [key, value] : object.items())
      if (!known.count(key) && problem_.empty())
        problem_ = "a " + kind_ + " layout has no field \"" + key.substr(0, 40) + "\"";
  }

  // The plus or minus 1e9 bound keeps the value inside int before the cast, so 3000000000 is
  // refused rather than wrapped; 2.5 fails is_number_integer. On any failure into keeps its
  // default.
  void integer(const char* name, int& into, bool required) {
    const json* value = field(name, required);
    if (!value) return;
    if (!value->is_number_integer() || value->get<long long>() < -1'000'000'000 ||
        value->get<long long>() > 1'000'000'000)
      return fail(std::string("\"") + name + "\" must be a whole number");
    into = static_cast<int>(value->get<long long>());
  }
  // is_number also accepts integers, so "startAngle": 90 reads as 90.0.
  void number(const char* name, double& into) {
    const json* value = field(name, false);
    if (!value) return;
    if (!value->is_number() || !std::isfinite(value->get<double>()))
      return fail(std::string("\"") + name + "\" must be a number");
    into = value->get<double>();
  }
  void boolean(const char* name, bool& into) {
    const json* value = field(name, false);
    if (!value) return;
    if (!value->is_boolean()) return fail(std::string("\"") + name + "\" must be true or false");
    into = value->get<bool>();
  }
  // The index of the field's text among names.
  template <std::size_t N>
  void choice(const char* name, const std::array<const char*, N>& names, int& into) {
    const json* value = field(name, false);
    if (!value) return;
    // Testing is_string in the loop condition sends a non-string value straight to the failure
    // below.
    for (std::size_t i = 0; i < N && value->is_string(); ++i)
      if (value->get<std::string>() == names[i]) {
        into = static_cast<int>(i);
        return;
      }
    std::string list;
    for (std::size_t i = 0; i < N; ++i) list += std::string(i ? ", " : "") + '"' + names[i] + '"';
    fail(std::string("\"") + name + "\" must be one of " + list);
  }
  // Returns null both for an absent optional field and after any earlier problem, so every reader
  // simply returns; only a missing required field records a new problem here.
  const json* field(const char* name, bool required) {
    if (!problem_.empty()) return nullptr;
    if (object_.contains(name)) return &object_[name];
    if (required) fail("a " + kind_ + " layout needs \"" + name + "\"");
    return nullptr;
  }
  void fail(std::string problem) {
    if (problem_.empty()) problem_ = std::move(problem);
  }
  const std::string& problem() const { return problem_; }

 private:
  // Held by reference: the reader must not outlive the object, which holds in layoutFromJson
  // because the reader lives only inside one loop pass.
  const json& object_;
  std::string kind_;
  std::string problem_;
};

// A null rows means field() has already either reported the missing grid or skipped it after an
// earlier problem, so no new message is added. The width comes from row 0, and every row,
// including row 0, must match it. Example: [[1,null],[0,2]] gives width 2, height 2 and cells
// {1,0,0,2}.
std::optional<CustomGrid> gridFromJson(const json* rows, FieldReader& fields) {
  if (!rows) return std::nullopt;
  if (!rows->is_array() || rows->empty() || rows->size() > static_cast<std::size_t>(kMaxGridSide)) {
    fields.fail("\"grid\" must be a list of 1 to " + std::to_string(kMaxGridSide) + " rows");
    return std::nullopt;
  }
  CustomGrid grid;
  grid.height = static_cast<int>(rows->size());
  // A non-array row 0 yields width 0, which the row loop then reports as row 1.
  grid.width = static_cast<int>((*rows)[0].is_array() ? (*rows)[0].size() : 0);
  for (std::size_t row = 0; row < rows->size(); ++row) {
    const json& cells = (*rows)[row];
    if (!cells.is_array() || cells.size() != static_cast<std::size_t>(grid.width) || grid.width == 0 ||
        grid.width > kMaxGridSide) {
      fields.fail("each row of \"grid\" must be a list of the same 1 to " + std::to_string(kMaxGridSide) +
                  " cells (row " + std::to_string(row + 1) + ")");
      return std::nullopt;
    }
    for (const json& cell : cells) {
      const bool lampNumber = cell.is_number_integer() && cell.get<long long>() >= 0 &&
                              cell.get<long long>() <= 1'000'000'000;
      if (!cell.is_null() && !lampNumber) {
        fields.fail("a cell of \"grid\" must be 0 or a lamp number, not " + cell.dump().substr(0, 20) + " (row " +
                    std::to_string(row + 1) + ")");
        return std::nullopt;
      }
      // Cells are pushed in row order, the order CustomGrid::at reads them (row * width + column).
      grid.cells.push_back(cell.is_null() ? 0 : static_cast<int>(cell.get<long long>()));
    }
  }
  return grid;
}

// "lamps" is required; "width" left absent stays 0, one row.
LayoutPlan lineFromJson(FieldReader& fields) {
  LinePlan line;
  fields.integer("lamps", line.lamps, true);
  fields.integer("width", line.width, false);
  return line;
}

LayoutPlan matrixFromJson(FieldReader& fields) {
  MatrixPlan matrix;
  fields.integer("width", matrix.width, true);
  fields.integer("height", matrix.height, true);
  // Absent "start" and "wiring" leave index 0: TopLeft and Rows.
  int start = 0, wiring = 0;
  fields.choice("start", kCornerNames, start);
  fields.choice("wiring", std::array<const char*, 2>{"rows", "columns"}, wiring);
  matrix.start = static_cast<Corner>(start);
  matrix.wiring = static_cast<Wiring>(wiring);
  fields.boolean("serpentine", matrix.serpentine);
  fields.integer("strings", matrix.strings, false);
  return matrix;
}

LayoutPlan ringFromJson(FieldReader& fields) {
  RingPlan ring;
  fields.integer("lamps", ring.lamps, true);
  fields.number("startAngle", ring.startDegrees);
  int direction = 0;
  fields.choice("direction", std::array<const char*, 2>{"clockwise", "anticlockwise"}, direction);
  // Index 0 is "clockwise", so an absent "direction" means clockwise.
  ring.clockwise = direction == 0;
  return ring;
}

// A failed grid leaves custom.grid empty, but the problem is then set, so layoutFromJson discards
// this plan.
LayoutPlan customFromJson(FieldReader& fields) {
  CustomPlan custom;
  fields.integer("lamps", custom.lamps, false);
  if (auto grid = gridFromJson(fields.field("grid", true), fields)) custom.grid = std::move(*grid);
  return custom;
}

// One entry per kind: its name, the only field names its object may hold besides "kind", and its
// read function.
struct KindReader {
  const char* name;
  std::set<std::string> fields;
  LayoutPlan (*read)(FieldReader&);
};

// Each set must list every key its read function reads, or the FieldReader constructor refuses
// that key as unknown.
const KindReader kKindReaders[] = {
    {"line", {"lamps", "width"}, lineFromJson},
    {"matrix", {"width", "height", "start", "wiring", "serpentine", "strings"}, matrixFromJson},
    {"ring", {"lamps", "startAngle", "direction"}, ringFromJson},
    {"custom", {"lamps", "grid"}, customFromJson},
};

}  // namespace

json layoutJson(const LayoutPlan& plan) {
  json out = json::object();
  out["kind"] = kindName(plan);
  if (const auto* line = std::get_if<LinePlan>(&plan)) {
    out["lamps"] = line->lamps;
    // A width of 0 is left out, and reading back yields the default 0, so the plan survives a
    // round trip.
    if (line->width > 0) out["width"] = line->width;
  } else if (const auto* matrix = std::get_if<MatrixPlan>(&plan)) {
    out["width"] = matrix->width;
    out["height"] = matrix->height;
    out["start"] = kCornerNames[static_cast<std::size_t>(matrix->start)];
    out["wiring"] = matrix->wiring == Wiring::Rows ? "rows" : "columns";
    out["serpentine"] = matrix->serpentine;
    out["strings"] = matrix->strings;
  } else if (const auto* ring = std::get_if<RingPlan>(&plan)) {
    out["lamps"] = ring->lamps;
    out["startAngle"] = ring->startDegrees;
    out["direction"] = ring->clockwise ? "clockwise" : "anticlockwise";
  } else if (const auto* custom = std::get_if<CustomPlan>(&plan)) {
    if (custom->lamps > 0) out["lamps"] = custom->lamps;
    json rows = json::array();
    for (int row = 0; row < custom->grid.height; ++row) {
      json cells = json::array();
      // Gaps are written as 0 rather than null; gridFromJson accepts both.
      for (int column = 0; column < custom->grid.width; ++column) cells.push_back(custom->grid.at(column, row));
      rows.push_back(std::move(cells));
    }
    out["grid"] = std::move(rows);
  }
  return out;
}

// On success, problem is set to the reader's empty problem, so a caller's earlier text is cleared.
std::optional<LayoutPlan> layoutFromJson(const json& object, std::string& problem) {
  if (!object.is_object()) {
    problem = "\"layout\" must be an object";
    return std::nullopt;
  }
  if (!object.contains("kind") || !object["kind"].is_string()) {
    problem = "the layout needs a \"kind\": \"line\", \"matrix\", \"ring\" or \"custom\"";
    return std::nullopt;
  }
  const std::string kind = object["kind"].get<std::string>();
  // A kind that matches no entry falls through to the message after the loop.
  for (const KindReader& reader : kKindReaders) {
    if (kind != reader.name) continue;
    FieldReader fields(object, kind, reader.fields);
    LayoutPlan plan = reader.read(fields);
    problem = fields.problem();
    if (!problem.empty()) return std::nullopt;
    return plan;
  }
  problem = "unknown layout kind \"" + kind.substr(0, 40) + "\" (line, matrix, ring or custom)";
  return std::nullopt;
}

}  // namespace hl
