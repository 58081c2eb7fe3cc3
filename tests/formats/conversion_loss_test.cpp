// What converting a pattern for another model or lamp count would lose:
// lit cells only, zone by zone, under the family each side was written for.
#include "formats/conversion_loss.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "image_test_support.h"

namespace hl::test {
namespace {

// Every zone the checks below cover, for targets that should compare all of them.
const std::vector<int> kAllZones = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

struct Lit {
  int zone, channel, frame;  // all from 0
  CellColor value;
};

// One conversion: the model the 50-lamp source project is prepared for, the cells painted into it,
// the target as model, lamp count and zones to check, and the loss expected, or nullopt when
// nothing lit would be lost.
struct Case {
  const char* name;
  int sourceModel;
  std::vector<Lit> lit;
  ConversionTarget target;
  // Found and kept count from 1: lamp index 1 against a 1-lamp target gives found 2, kept 1, and
  // frame index 43 against 43 frames gives found 44, kept 43; ZoneKind cases leave both
  // value-initialised, and they are still compared.
  std::optional<ConversionLoss> loss;
};

using K = ConversionLoss::Kind;

// Only the target's listed zones are checked, in the list's order: a lit zone 0 against zones {6}
// loses nothing, and with {5, 2} zone 5's channel 3 is reported though zone 2's lamp 1 is lost
// too. Dark cells never count, wherever they sit.
TEST(ConversionLoss, OnlyLitCellsOutsideTheTargetAreLost) {
  // Model 0: every zone full-colour. Model 10: zones 0-4 three brightness
  // channels. Model 11: zones 0, 2, 4, 6 three channels per lamp. Model 13
  // with 30 lamps holds 43 frames.
  // clang-format off
  const std::vector<Case> cases = {
      {"a lit lamp past the lamp count", 0, {{0, 1, 0, kRed}}, {0, 1, {0}},
       ConversionLoss{K::Channels, 0, false, 2, 1}},
      {"dark lamps past the lamp count", 0, {{0, 0, 1, kRed}}, {0, 1, kAllZones}, std::nullopt},
      {"more lamps", 0, {{3, 5, 0, kBlue}}, {3, 8, kAllZones}, std::nullopt},
      {"colours into levels", 0, {{0, 0, 0, kRed}}, {10, 50, kAllZones},
       ConversionLoss{K::ZoneKind, 0, false}},
      {"colours only in zones full-colour on both sides", 0, {{6, 0, 0, kRed}, {9, 49, 3, kWhite}},
       {10, 50, kAllZones}, std::nullopt},
      {"a lit zone the file does not hold", 0, {{0, 0, 0, kRed}}, {10, 50, {6}}, std::nullopt},
      {"levels into colours", 11, {{2, 0, 0, 200}}, {0, 2, kAllZones},
       ConversionLoss{K::ZoneKind, 2, true}},
      {"levels into another model's fewer channels", 11, {{0, 5, 0, 9}}, {10, 50, kAllZones},
       ConversionLoss{K::Channels, 0, true, 6, 3}},
      {"levels within the channels of both", 11, {{0, 2, 0, 9}, {5, 1, 0, kGreen}}, {10, 50, kAllZones},
       std::nullopt},
      {"levels into three channels per lamp", 10, {{4, 2, 0, 9}, {7, 49, 0, kGreen}}, {11, 50, kAllZones},
       std::nullopt},
      {"levels of one model where the other has colours", 10, {{1, 0, 0, 9}}, {11, 50, kAllZones},
       ConversionLoss{K::ZoneKind, 1, true}},
      {"a lit frame past the memory", 0, {{0, 0, 43, kRed}}, {13, 30, kAllZones},
       ConversionLoss{K::Frames, 0, false, 44, 43}},
      {"the last frame the memory holds", 0, {{0, 0, 42, kRed}}, {13, 30, kAllZones}, std::nullopt},
      {"the first loss in the order of the zones", 0, {{2, 1, 0, kRed}, {5, 3, 0, kRed}}, {0, 1, {5, 2}},
       ConversionLoss{K::Channels, 5, false, 4, 1}},
  };
  // clang-format on
  for (const Case& c : cases) {
    // A fresh project per case, so no cell painted for an earlier case is seen.
    Project source;
    prepareHeadlessProject(source, c.sourceModel, 50);
    for (const Lit& lit : c.lit) paint(source, lit.zone, lit.channel, lit.frame, lit.value);
    const std::optional<ConversionLoss> loss = findConversionLoss(source, c.target);
    // ASSERT ends the test on a mismatch, so the optionals below are only dereferenced when both
    // hold a value.
    ASSERT_EQ(loss.has_value(), c.loss.has_value()) << c.name;
    if (!loss) continue;
    EXPECT_EQ(loss->kind, c.loss->kind) << c.name;
    EXPECT_EQ(loss->zone, c.loss->zone) << c.name;
    EXPECT_EQ(loss->levels, c.loss->levels) << c.name;
    EXPECT_EQ(loss->found, c.loss->found) << c.name;
    EXPECT_EQ(loss->kept, c.loss->kept) << c.name;
  }
}

// Zones are shown counted from 1, so zone 0 reads as zone 1, while found and kept appear as
// stored; the target's zone list stays empty because only its model and lamp count enter the text,
// 1 lamp in the singular.
TEST(ConversionLoss, SaysWhatWouldBeLost) {
  const struct {
    ConversionLoss loss;
    ConversionTarget target;
    const char* text;
  } cases[] = {
      {{K::Channels, 0, false, 2, 1},
       {0, 1, {}},
       "zone 1 lights lamp 2, model 0 with 1 lamp writes only 1 lamp: the rest would be lost"},
      {{K::Channels, 2, true, 6, 3},
       {10, 50, {}},
       "zone 3 lights brightness channel 6, model 10 with 50 lamps writes only 3 brightness channels: the rest would "
       "be lost"},
      {{K::ZoneKind, 0, false},
       {10, 50, {}},
       "zone 1 holds colours, model 10 has single-colour channels there: the colours would be lost"},
      {{K::ZoneKind, 9, true},
       {0, 4, {}},
       "zone 10 holds brightness levels, model 0 has full-colour lamps there: the levels would be lost"},
      {{K::Frames, 0, false, 44, 43},
       {13, 30, {}},
       "zone 1 lights frame 44, model 13 with 30 lamps holds only 43 frames: the rest would be lost"},
  };
  for (const auto& c : cases) EXPECT_EQ(describeConversionLossEnglish(c.loss, c.target), c.text);
}

}  // namespace
}  // namespace hl::test
