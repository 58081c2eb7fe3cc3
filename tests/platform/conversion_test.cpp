// The strict integer conversion that every typed number goes through.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/errors.h"

namespace hl::test {
namespace {

struct ConversionCase {
  std::string text;
  std::optional<int> value;  // nullopt: the conversion error
};

class StrictConversion : public ::testing::TestWithParam<ConversionCase> {};

// Accepted text must give its value. Refused text must throw EConvertError, whose message quotes
// the text in single quotes.
TEST_P(StrictConversion, GivesTheValueOrRaisesTheConversionError) {
  const auto& c = GetParam();
  if (c.value) {
    EXPECT_EQ(StrToInt(c.text), *c.value);
  } else {
    try {
      StrToInt(c.text);
      // This is reached only if StrToInt returned instead of throwing.
      FAIL() << "no error for '" << c.text << "'";
    } catch (const EConvertError& e) {
      EXPECT_EQ(std::string(e.what()), "'" + c.text + "' is not a valid integer value");
    }
  }
}

// Accepted inputs are signs, surrounding spaces, $ and 0x hexadecimal, and both ends of the 32-bit
// range, with the lowest written as -2147483647 - 1 because 2147483648 does not fit an int.
// Refused inputs are one past the top, empty or blank text, trailing letters, decimals, a lone
// sign and full-width digits.
INSTANTIATE_TEST_SUITE_P(Toolkit, StrictConversion,
                         ::testing::Values(ConversionCase{"12", 12}, ConversionCase{"-7", -7}, ConversionCase{"+3", 3},
                                           ConversionCase{" 42 ", 42}, ConversionCase{"$1F", 31},
                                           ConversionCase{"0x10", 16}, ConversionCase{"2147483647", 2147483647},
                                           ConversionCase{"-2147483648", -2147483647 - 1},
                                           ConversionCase{"2147483648", std::nullopt}, ConversionCase{"", std::nullopt},
                                           ConversionCase{"  ", std::nullopt}, ConversionCase{"1a", std::nullopt},
                                           ConversionCase{"abc", std::nullopt}, ConversionCase{"1.5", std::nullopt},
                                           ConversionCase{"-", std::nullopt}, ConversionCase{"１２", std::nullopt}));

// A range refusal adds the bounds in parentheses. Text that is not a 32-bit integer at all gets
// the plain message, as 99999999999 does. $FFFFFFFF reads as -1, which is below the range.
TEST(StrictConversion, TheBoundedVariantRefusesNumbersOutsideItsRange) {
  EXPECT_EQ(StrToIntInRange("0", 0, 65535), 0);
  EXPECT_EQ(StrToIntInRange("65535", 0, 65535), 65535);
  EXPECT_EQ(StrToIntInRange("$FFFF", 0, 65535), 65535);
  const struct {
    std::string text, message;
  } refused[] = {{"65536", "'65536' is not a valid integer value (0 to 65535)"},
                 {"-1", "'-1' is not a valid integer value (0 to 65535)"},
                 {"$FFFFFFFF", "'$FFFFFFFF' is not a valid integer value (0 to 65535)"},  // -1 as hexadecimal
                 {"99999999999", "'99999999999' is not a valid integer value"},
                 {"", "'' is not a valid integer value"}};
  for (const auto& c : refused) {
    try {
      StrToIntInRange(c.text, 0, 65535);
      ADD_FAILURE() << "no error for '" << c.text << "'";
    } catch (const EConvertError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

// StrToIntDef returns the fallback 9 for text it cannot parse instead of throwing.
TEST(StrictConversion, DefaultVariantNeverRaises) {
  EXPECT_EQ(StrToIntDef("x", 9), 9);
  EXPECT_EQ(StrToIntDef("10", 9), 10);
}

}  // namespace
}  // namespace hl::test
