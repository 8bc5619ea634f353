#include "core/text_helpers.h"

#include <cmath>

#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace {

TEST(TextHelpersTest, IsHexNumberText) {
  for (const char* text : {"0x1F", "1F", "abc", "0", "0x0", "DEADbeef"}) EXPECT_TRUE(IsHexNumberText(text)) << text;
  for (const char* text : {"", "0x", "0X1F", "0x1G", " 1F", "12h", "\x82\x50"}) {
    EXPECT_FALSE(IsHexNumberText(text)) << text;
  }
  EXPECT_FALSE(IsHexNumberText(nullptr));
}

TEST(TextHelpersTest, NumberTextRule) {
  const struct {
    const char* text;
    uint32_t asUnsigned;
    int32_t asInt;
  } cases[] = {
      {"0x1F", 31, 31},
      {"0x0010", 16, 16},
      {"16", 16, 16},
      {"12abc", 12, 12},
      {" 7", 7, 7},
      {"-5", 4294967291u, -5},
      {"0X1F", 0, 0},
      {"0x1G", 0, 0},
      {"0x", 0, 0},
      {"abc", 0, 0},
      {"", 0, 0},
      {"0x80000000", 0x80000000u, INT32_MIN},
      {"0xFFFFFFFF", 0xFFFFFFFFu, -1},
      {"0x82010000", 0x82010000u, static_cast<int32_t>(0x82010000u)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(NumberTextToUnsigned(c.text), c.asUnsigned);
    EXPECT_EQ(NumberTextToInt(c.text), c.asInt);
  }
  EXPECT_FLOAT_EQ(NumberTextToFloat("5.5"), 5.5f);
  EXPECT_FLOAT_EQ(NumberTextToFloat("0x10"), 0.0f);
  EXPECT_FLOAT_EQ(NumberTextToFloat("nothing"), 0.0f);
}

TEST(TextHelpersTest, RadixReaders) {
  EXPECT_EQ(ParseUnsignedRadix("377", 8), 255u);
  EXPECT_EQ(ParseUnsignedRadix("ff", 16), 255u);
  EXPECT_EQ(ParseUnsignedRadix("12", 2), 0u);
  EXPECT_EQ(ParseUnsignedRadix("  42 rest", 10), 42u);
  EXPECT_EQ(ParseIntRadix("-12", 10), -12);
  EXPECT_EQ(ParseIntRadix("", 10), 0);
  EXPECT_EQ(ParseIntRadix("x", 10), 0);
}

TEST(TextHelpersTest, Utf8ToCp932) {
  EXPECT_EQ(Utf8ToCp932("plain ASCII 123").str(), "plain ASCII 123");
  EXPECT_EQ(Utf8ToCp932("クロック").str(), "\x83\x4e\x83\x8d\x83\x62\x83\x4e");
  EXPECT_EQ(Utf8ToCp932("a\xe2\x82\xacz").str(), "a?z") << "the euro sign has no CP932 form";
  EXPECT_EQ(Utf8ToCp932("a\xef\xa3\xbfz").str(), "az") << "U+F8FF is private use without a CP932 form";
  EXPECT_EQ(Utf8ToCp932("a\xee\x80\x80z").str(), "a\xf0\x40z") << "U+E000 has a CP932 form";
  EXPECT_EQ(Utf8ToCp932("a\xffz\xe3\x82").str(), "a?z??") << "malformed bytes";
}

}  // namespace
