// The frequency arithmetic of the clock forms: every float-to-integer step
// is defined, whatever a definition's data text gave.
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "forms/clock_form_support.h"

namespace {

using namespace GUI::ClockForm;

TEST(ClockArithmetic, TruncationKeepsTheLow32BitsOfEveryValueInThe64BitRange) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  const struct {
    double value;
    uint32_t expected;
  } cases[] = {
      {80000000.9, 80000000},
      {3000000000.0, 3000000000u},  // 2^31 and more stay unsigned
      {4294967296.5, 0},            // 2^32: its low 32 bits
      {4294967297.0, 1},
      {-1.5, 0xFFFFFFFFu},  // toward zero, then the low bits
      {-200000000.0, 4094967296u},
      {-9223372036854775808.0, 0},  // the lowest 64-bit value itself
      {9223372036854775808.0, 0},   // 2^63: beyond the range
      {-1e300, 0},
      {kInfinity, 0},
      {-kInfinity, 0},
      {std::nan(""), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(TruncateToLow32(c.value), c.expected) << c.value;
}

TEST(ClockArithmetic, ADividerOf0GivesNothingAndKeptValuesRoundToFloat) {
  EXPECT_EQ(DivideOrZero(200000000.0, 0.0), 0.0);
  EXPECT_EQ(DivideOrZero(200000000.0, 2.5), 80000000.0);
  EXPECT_EQ(RoundToFloat(317500000.0), 317500000.0f);
  EXPECT_EQ(RoundToFloat(16000000.0 * 3e38), std::numeric_limits<float>::infinity());
  EXPECT_EQ(RoundToFloat(-1e300), -std::numeric_limits<float>::infinity());
  EXPECT_TRUE(std::isnan(RoundToFloat(std::nan(""))));
}

}  // namespace
