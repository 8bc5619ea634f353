/*
 * Checks that a chip's name alone decides its family, the TM4C123 and TM4C129 patterns it fits and
 * its CPU id, and that without an application the current chip's name is empty and fits no family.
 */
#include "lm4f/chip_families.h"

#include <gtest/gtest.h>

namespace {

TEST(ChipFamiliesTest, ListsPatternsAndCpuId) {
  // The patterns are looser than the family list: TM4C123GH6PMX fits the pattern but has no family
  // and the id 0. XTM4C129Y shows that a pattern may match inside a name, yet TM4C129 with nothing
  // after it fails.
  const struct {
    const char* name;
    bool family123;
    bool pattern123;
    bool pattern129;
    int32_t cpuId;
  } cases[] = {
      {"TM4C123GH6PM", true, true, false, 12304},
      {"TM4C1230C3PM", true, true, false, 12303},
      {"TM4C123FH6PM", true, true, false, 12303},
      {"TM4C1231D5PZ", true, true, false, 12302},
      {"TM4C123GH6PGE", true, true, false, 12301},
      {"TM4C123GH6ZRB", true, true, false, 12301},
      {"TM4C123BH6ZRB", true, true, false, 12301},
      {"TM4C1294NCPDT", false, false, true, 12901},
      {"XTM4C129Y", false, false, true, 12901},
      {"tm4c123gh6pm", false, false, false, 0},
      {"TM4C123GH6PMX", false, true, false, 0},
      {"TM4C123", false, false, false, 0},
      {"TM4C129", false, false, false, 0},
      {"LM3S9B92", false, false, false, 0},
      {"", false, false, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsTm4c123Family(c.name), c.family123);
    EXPECT_EQ(IsTm4c123(c.name), c.pattern123);
    EXPECT_EQ(IsTm4c129(c.name), c.pattern129);
    EXPECT_EQ(ChipCpuId(c.name), c.cpuId);
  }
  EXPECT_TRUE(IsTm4c123PmGroupB("TM4C123GH6PM"));
  EXPECT_FALSE(IsTm4c123PmGroupA("TM4C123GH6PM"));
  // The leading blank is enough to miss: names are compared whole and are not trimmed.
  EXPECT_FALSE(IsTm4c123PmGroupB(" TM4C123GH6PM"));
}

TEST(ChipFamiliesTest, WithoutApplicationTheCurrentChipIsInNoFamily) {
  EXPECT_EQ(CurrentChipName(), "");
  EXPECT_FALSE(IsTm4c123Family());
  EXPECT_FALSE(IsTm4c129());
}

}  // namespace
