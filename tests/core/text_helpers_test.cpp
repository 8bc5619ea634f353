/*
 * Pins how number, flag and encoding texts are read, chiefly through one table that sends each
 * text through seven conversion rules. Rules with a fallback return it for a text they refuse,
 * while the number rules without one give 0. Smaller tests cover the detection of hex texts, the
 * readers with a chosen radix and the conversion from UTF-8 to CP932.
 */
#include "core/text_helpers.h"

#include <cmath>

#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace {

// A hex text is an optional lowercase "0x" and at least one hex digit of either case, with no
// blanks or suffix. A null pointer is accepted and gives false.
TEST(TextHelpersTest, IsHexNumberText) {
  for (const char* text : {"0x1F", "1F", "abc", "0", "0x0", "DEADbeef"}) EXPECT_TRUE(IsHexNumberText(text)) << text;
  for (const char* text : {"", "0x", "0X1F", "0x1G", " 1F", "12h", "\x82\x50"}) {
    EXPECT_FALSE(IsHexNumberText(text)) << text;
  }
  EXPECT_FALSE(IsHexNumberText(nullptr));
}

// Every rule that reads a number or flag text, side by side, so that two
// rules never disagree on a text by accident. The whole-text rules get the
// fallbacks kIntFallback and kUnsignedFallback; kNoBool marks a text that the
// lenient boolean leaves to its fallback.
constexpr int32_t kIntFallback = -77;
// No text in the table reads as 77 or -77, so these values in a row mean that the text was
// refused.
constexpr uint32_t kUnsignedFallback = 77;
constexpr int kNoBool = -1;

TEST(TextHelpersTest, ParseRulesFromOneTable) {
  const struct {
    const char* text;
    // Leading decimal digits are enough ("12abc" gives 12), but a "0x" text must be hex to its end
    // ("0x1G" gives 0). Values too large stop at 4294967295, and a minus sign wraps, so "-5" gives
    // 4294967291.
    uint32_t numberUnsigned;  // NumberTextToUnsigned
    // Decimal texts stop at 2147483647, while hex texts keep their 32 bits: "4294967295" gives
    // 2147483647, but "0xFFFFFFFF" gives -1.
    int32_t numberInt;        // NumberTextToInt
    // Blanks around the number are allowed. Other trailing text or a value out of range gives the
    // fallback instead of the nearest limit.
    int32_t wholeInt;         // WholeDecimalToInt
    // A minus sign is refused even for zero, so "-0" gives the fallback here and 0 in the signed
    // rule.
    uint32_t wholeUnsigned;   // WholeDecimalToUnsigned
    // Hex digits count as hex without a prefix, so "16" gives 22. A text with blanks or other
    // characters is read as in the first rule: " 12 " and "12h" give 12. "2147483647" as hex
    // exceeds 32 bits and stops at 4294967295.
    uint32_t hexFirst;        // HexFirstTextToUnsigned
    bool exactTrue;           // IsExactTrueText
    int boolean;              // BooleanTextToBool: 0, 1 or kNoBool
  } cases[] = {
      {"0x1F", 31, 31, kIntFallback, kUnsignedFallback, 31, false, kNoBool},
      {"0x0010", 16, 16, kIntFallback, kUnsignedFallback, 16, false, kNoBool},
      {"16", 16, 16, 16, 16, 22, false, kNoBool},
      {"10", 10, 10, 10, 10, 16, false, kNoBool},
      {"1F", 1, 1, kIntFallback, kUnsignedFallback, 31, false, kNoBool},
      {"12abc", 12, 12, kIntFallback, kUnsignedFallback, 0x12abc, false, kNoBool},
      {"12h", 12, 12, kIntFallback, kUnsignedFallback, 12, false, kNoBool},
      {" 7", 7, 7, 7, 7, 7, false, kNoBool},
      {" 12 ", 12, 12, 12, 12, 12, false, kNoBool},
      {"\t8\n", 8, 8, 8, 8, 8, false, kNoBool},
      {"-5", 4294967291u, -5, -5, kUnsignedFallback, 4294967291u, false, kNoBool},
      {"-1", 4294967295u, -1, -1, kUnsignedFallback, 4294967295u, false, kNoBool},
      {"+5", 5, 5, 5, 5, 5, false, kNoBool},
      {"-0", 0, 0, 0, kUnsignedFallback, 0, false, kNoBool},
      {"- 5", 0, 0, kIntFallback, kUnsignedFallback, 0, false, kNoBool},
      {"0X1F", 0, 0, kIntFallback, kUnsignedFallback, 0, false, kNoBool},
      {"0x1G", 0, 0, kIntFallback, kUnsignedFallback, 0, false, kNoBool},
      {"0x", 0, 0, kIntFallback, kUnsignedFallback, 0, false, kNoBool},
      {"abc", 0, 0, kIntFallback, kUnsignedFallback, 0xabc, false, kNoBool},
      {"", 0, 0, kIntFallback, kUnsignedFallback, 0, false, kNoBool},
      {"  ", 0, 0, kIntFallback, kUnsignedFallback, 0, false, kNoBool},
      {"0", 0, 0, 0, 0, 0, false, 0},
      {"1", 1, 1, 1, 1, 1, false, 1},
      {" 1 ", 1, 1, 1, 1, 1, false, 1},
      {"2147483647", 2147483647u, 2147483647, 2147483647, 2147483647u, 4294967295u, false, kNoBool},
      {"2147483648", 2147483648u, 2147483647, kIntFallback, 2147483648u, 4294967295u, false, kNoBool},
      {"4294967295", 4294967295u, 2147483647, kIntFallback, 4294967295u, 4294967295u, false, kNoBool},
      {"4294967296", 4294967295u, 2147483647, kIntFallback, kUnsignedFallback, 4294967295u, false, kNoBool},
      {"0x80000000", 0x80000000u, INT32_MIN, kIntFallback, kUnsignedFallback, 0x80000000u, false, kNoBool},
      {"0xFFFFFFFF", 0xFFFFFFFFu, -1, kIntFallback, kUnsignedFallback, 0xFFFFFFFFu, false, kNoBool},
      {"0x82010000", 0x82010000u, static_cast<int32_t>(0x82010000u), kIntFallback, kUnsignedFallback, 0x82010000u,
       false, kNoBool},
      {"true", 0, 0, kIntFallback, kUnsignedFallback, 0, true, 1},
      {" true ", 0, 0, kIntFallback, kUnsignedFallback, 0, false, 1},
      {"false", 0, 0, kIntFallback, kUnsignedFallback, 0, false, 0},
      {"True", 0, 0, kIntFallback, kUnsignedFallback, 0, false, kNoBool},
      {"TRUE", 0, 0, kIntFallback, kUnsignedFallback, 0, false, kNoBool},
      {"yes", 0, 0, kIntFallback, kUnsignedFallback, 0, false, kNoBool},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("text \"") + c.text + "\"");
    EXPECT_EQ(NumberTextToUnsigned(c.text), c.numberUnsigned);
    EXPECT_EQ(NumberTextToInt(c.text), c.numberInt);
    EXPECT_EQ(WholeDecimalToInt(c.text, kIntFallback), c.wholeInt);
    EXPECT_EQ(WholeDecimalToUnsigned(c.text, kUnsignedFallback), c.wholeUnsigned);
    EXPECT_EQ(HexFirstTextToUnsigned(c.text), c.hexFirst);
    EXPECT_EQ(IsExactTrueText(c.text), c.exactTrue);
    // The opposite fallbacks of these two calls tell three outcomes apart: 1 is true both times, 0
    // is false both times, and kNoBool (-1) expects false and then true, which is the fallback
    // itself.
    EXPECT_EQ(BooleanTextToBool(c.text, false), c.boolean == 1);
    EXPECT_EQ(BooleanTextToBool(c.text, true), c.boolean != 0);
  }
  EXPECT_FLOAT_EQ(NumberTextToFloat("5.5"), 5.5f);
  // The float reader takes no hex, so this gives 0 where the integer rules give 16.
  EXPECT_FLOAT_EQ(NumberTextToFloat("0x10"), 0.0f);
  EXPECT_FLOAT_EQ(NumberTextToFloat("nothing"), 0.0f);
}

TEST(TextHelpersTest, RadixReaders) {
  EXPECT_EQ(ParseUnsignedRadix("377", 8), 255u);
  EXPECT_EQ(ParseUnsignedRadix("ff", 16), 255u);
  // A digit outside the radix spoils the whole number instead of ending it after the 1. Text
  // behind a blank is ignored, as "  42 rest" shows.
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
  // The stray byte 0xFF becomes one question mark, and the cut-off sequence at the end gives one
  // for each of its two bytes.
  EXPECT_EQ(Utf8ToCp932("a\xffz\xe3\x82").str(), "a?z??") << "malformed bytes";
}

}  // namespace
