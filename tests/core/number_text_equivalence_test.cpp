// The number readers read digits directly; formatted stream extraction in the
// classic locale is the behaviour they keep. Each is compared with its
// stream reading over a table of tricky texts and over random texts.
#include <cstdint>
#include <locale>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <boost/algorithm/string/trim.hpp>

#include "core/text_helpers.h"

namespace {

// ---- The stream readings ------------------------------------------------------

template <typename T>
T StreamExtract(const std::string& text, std::ios_base& (*base)(std::ios_base&)) {
  std::istringstream stream(text);
  // Under another global locale the comma in 1,000 could pass as a digit separator. The classic
  // locale stops there and reads 1.
  stream.imbue(std::locale::classic());
  T value{};
  // Reads the longest number at the front after white space and ignores the rest, so 12abc gives
  // 12 in decimal. Without a digit the value is 0, and an overflow gives the nearest limit:
  // 2147483648 read as int32_t becomes 2147483647.
  stream >> base >> value;
  return value;
}

template <typename T>
bool StreamWholeDecimal(const std::string& trimmed, T* value) {
  std::istringstream stream(trimmed);
  stream.imbue(std::locale::classic());
  // The value may be written even when the reading fails, so callers use it only after a true
  // result.
  stream >> std::dec >> *value;
  // Reading up to the end of the text sets eof, as with 12, while 12h stops at the h and is
  // refused. An overflow sets fail.
  return !stream.fail() && stream.eof();
}

std::string StreamTrimmed(const std::string& text) { return boost::algorithm::trim_copy(text, std::locale::classic()); }

bool StartsWithLowerHexPrefix(const std::string& text) { return text.size() >= 2 && text[0] == '0' && text[1] == 'x'; }

// Returns the stream manipulator for the base, or null for a radix other than 8, 10 and 16, which
// the two callers below turn into 0.
std::ios_base& (*StreamBase(int radix))(std::ios_base&) {
  switch (radix) {
    case 8: return std::oct;
    case 10: return std::dec;
    case 16: return std::hex;
    default: return nullptr;
  }
}

uint32_t ReferenceUnsignedRadix(const std::string& text, int radix) {
  auto base = StreamBase(radix);
  return base ? StreamExtract<uint32_t>(text, base) : 0;
}

int32_t ReferenceIntRadix(const std::string& text, int radix) {
  auto base = StreamBase(radix);
  return base ? StreamExtract<int32_t>(text, base) : 0;
}

uint32_t ReferenceNumberTextToUnsigned(const std::string& text) {
  // Both conditions are needed. 0x1F reads as 31, while 0x1G has the prefix but a wrong digit and
  // falls to the decimal reading, which stops at the x and gives 0. So does 0X1F, as the prefix
  // has to be lower case.
  if (StartsWithLowerHexPrefix(text) && IsHexNumberText(text.c_str())) return StreamExtract<uint32_t>(text, std::hex);
  return StreamExtract<uint32_t>(text, std::dec);
}

int32_t ReferenceNumberTextToInt(const std::string& text) {
  if (StartsWithLowerHexPrefix(text) && IsHexNumberText(text.c_str())) {
    // Read as unsigned and then cast, so that 0xffffffff becomes -1. Reading it as a signed number
    // would stop at 2147483647.
    return static_cast<int32_t>(StreamExtract<uint32_t>(text, std::hex));
  }
  return StreamExtract<int32_t>(text, std::dec);
}

int32_t ReferenceWholeDecimalToInt(const std::string& text, int32_t fallback) {
  int32_t value = 0;
  return StreamWholeDecimal(StreamTrimmed(text), &value) ? value : fallback;
}

uint32_t ReferenceWholeDecimalToUnsigned(const std::string& text, uint32_t fallback) {
  const std::string trimmed = StreamTrimmed(text);
  // The stream accepts a minus for an unsigned type and wraps the number round, so the sign is
  // refused first. Even -0 gives the fallback.
  if (trimmed.empty() || trimmed[0] == '-') return fallback;
  uint32_t value = 0;
  return StreamWholeDecimal(trimmed, &value) ? value : fallback;
}

uint32_t ReferenceHexFirstTextToUnsigned(const std::string& text) {
  // No prefix is needed here: any text made of hexadecimal digits alone is read as such, so 10
  // gives 16 and 1F gives 31. 12h is not, and reads as decimal 12.
  return StreamExtract<uint32_t>(text, IsHexNumberText(text.c_str()) ? std::hex : std::dec);
}

// Gives 1 for true, 0 for false and -1 for a text that is neither, so that one result can be
// checked against both defaults.
int ReferenceBoolean(const std::string& text) {
  const std::string trimmed = StreamTrimmed(text);
  if (trimmed == "1" || trimmed == "true") return 1;
  if (trimmed == "0" || trimmed == "false") return 0;
  return -1;
}

// The reference of IsHexNumberText: the classic locale's hexadecimal digits.
bool ReferenceIsHexNumberText(const std::string& text) {
  if (text.empty()) return false;
  // The prefix is skipped only when something follows it. In 0x alone the check starts at the
  // first character and fails at the x.
  size_t first = text.size() > 2 && StartsWithLowerHexPrefix(text) ? 2 : 0;
  for (size_t i = first; i < text.size(); ++i) {
    if (!std::isxdigit(text[i], std::locale::classic())) return false;
  }
  return true;
}

// Neither fallback is 0, the value a failed reading leaves, so the two cannot be confused.
constexpr int32_t kIntFallback = -77;
constexpr uint32_t kUnsignedFallback = 77;

void ExpectSameAsStream(const std::string& text) {
  SCOPED_TRACE("text \"" + text + "\" (" + std::to_string(text.size()) + " bytes)");
  // IsHexNumberText takes a C string and sees nothing past a zero byte, so its reference gets the
  // text cut at the same place. The other readers get the whole text.
  const std::string cText(text.c_str());
  EXPECT_EQ(IsHexNumberText(text.c_str()), ReferenceIsHexNumberText(cText));
  // 2 is a radix without a reading, for which both sides have to answer 0.
  for (int radix : {2, 8, 10, 16}) {
    EXPECT_EQ(ParseUnsignedRadix(text, radix), ReferenceUnsignedRadix(text, radix)) << "radix " << radix;
    EXPECT_EQ(ParseIntRadix(text, radix), ReferenceIntRadix(text, radix)) << "radix " << radix;
  }
  EXPECT_EQ(NumberTextToUnsigned(text), ReferenceNumberTextToUnsigned(text));
  EXPECT_EQ(NumberTextToInt(text), ReferenceNumberTextToInt(text));
  EXPECT_EQ(WholeDecimalToInt(text, kIntFallback), ReferenceWholeDecimalToInt(text, kIntFallback));
  EXPECT_EQ(WholeDecimalToUnsigned(text, kUnsignedFallback), ReferenceWholeDecimalToUnsigned(text, kUnsignedFallback));
  EXPECT_EQ(HexFirstTextToUnsigned(text), ReferenceHexFirstTextToUnsigned(text));
  const int boolean = ReferenceBoolean(text);
  // A text that is neither, such as yes, is -1 and has to return the default: -1 is not 1, which
  // gives false, and is not 0, which gives true.
  EXPECT_EQ(BooleanTextToBool(text, false), boolean == 1);
  EXPECT_EQ(BooleanTextToBool(text, true), boolean != 0);
}

// Texts around every limit the readers meet: 31, 32 and 63 bits, signed and
// unsigned, in the three bases, with signs, zeros, prefixes and white space.
std::vector<std::string> TrickyTexts() {
  // Texts with a zero byte state their length. Their literals are split because a digit right
  // after the zero escape would be read as part of it.
  std::vector<std::string> texts = {
      "",
      " ",
      "\t\n\v\f\r",
      "0",
      "00",
      "000",
      "-",
      "+",
      "-+1",
      "+-1",
      "--1",
      "++1",
      "- 1",
      "+ 1",
      "0x",
      "0X",
      "0x0",
      "0X0",
      "0x0x1",
      "00x1",
      "0xx1",
      "x1",
      "-0x1",
      "+0x1",
      "0x-1",
      " 0x1F",
      "0x1F ",
      "0x1f",
      "0x1G",
      "0X1F",
      "1F",
      "abc",
      "ABC",
      "fF",
      "g",
      "12abc",
      "12h",
      "1.5",
      ".5",
      "1e3",
      "1,000",
      "08",
      "09",
      "0777",
      "0778",
      "-0",
      "+0",
      "-00",
      "0-",
      "1-",
      "1+",
      "7 ",
      " 7",
      "\n7\n",
      "\v8\f",
      "\r9\r",
      "1 2",
      "true",
      "false",
      "True",
      " true ",
      "\ttrue\n",
      "1 ",
      " 0 ",
      "yes",
      "01",
      "0true",
      std::string("1\0"
                  "2",
                  3),
      std::string("0x1F\0"
                  "zz",
                  7),
      std::string("\0"
                  "5",
                  2),
      std::string("5\0", 2),
      std::string("0x\0"
                  "1",
                  4),
      "\x80"
      "1",
      "1\x80",
      "\xff",
      "\xa0"
      "1",
      "1\xa0",
      "\xe3\x80\x80"
      "1",
  };
  // The same digits are a different number in each base. 17777777777 is the largest signed 32-bit
  // value in octal, 7fffffff in hexadecimal and 2147483647 in decimal.
  const char* numbers[] = {
      "2147483646",
      "2147483647",
      "2147483648",
      "2147483649",
      "4294967294",
      "4294967295",
      "4294967296",
      "4294967297",
      "9223372036854775806",
      "9223372036854775807",
      "9223372036854775808",
      "9223372036854775809",
      "18446744073709551615",
      "18446744073709551616",
      "18446744073709551617",
      "99999999999999999999999999",
      "7fffffff",
      "80000000",
      "ffffffff",
      "100000000",
      "7fffffffffffffff",
      "8000000000000000",
      "ffffffffffffffff",
      "10000000000000000",
      "17777777777",
      "20000000000",
      "37777777777",
      "40000000000",
      "777777777777777777777",
      "1000000000000000000000",
      "1777777777777777777777",
      "2000000000000000000000",
      "00000000000000000000000000001",
      "0000000000000000000000000000000000000004294967295",
  };
  for (const char* number : numbers) {
    // Seven prefixes here and two endings below make nine texts of each number.
    for (const char* prefix : {"", "-", "+", "0x", "-0x", " ", "0"}) texts.push_back(prefix + std::string(number));
    texts.push_back(std::string(number) + "z");
    texts.push_back(std::string(number) + " ");
  }
  return texts;
}

TEST(NumberTextEquivalenceTest, TrickyTextsReadAsTheStreamReadsThem) {
  for (const std::string& text : TrickyTexts()) ExpectSameAsStream(text);
}

// Random texts over the characters that matter to the readers, short enough
// that many hit the interesting paths and long enough to overflow.
TEST(NumberTextEquivalenceTest, RandomTextsReadAsTheStreamReadsThem) {
  // Repeating a character raises its share: 4 of the 30 are zeros and 3 are ones, which makes
  // prefixes and leading zeros more frequent. The last three bytes need an explicit length because
  // the first of them is zero.
  const std::string alphabet = std::string("0000111789aAfFgxX+- \t\n\v\f\r.,") + std::string("\0\x80\xff", 3);
  std::mt19937 random(20240611);
  std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> length(0, 24);
  for (int i = 0; i < 40000; ++i) {
    std::string text;
    for (int n = length(random); n > 0; --n) text += alphabet[pick(random)];
    ExpectSameAsStream(text);
    // Ends at the first text that differs, so the report stays short.
    if (HasFailure()) break;
  }
}

// Digit strings of every length up to 25 in the three bases, with a sign.
TEST(NumberTextEquivalenceTest, RandomNumbersReadAsTheStreamReadsThem) {
  const std::string digits = "0123456789abcdefABCDEF";
  std::mt19937 random(7);
  for (int length = 1; length <= 25; ++length) {
    // The size cuts the digit string to its first 8, 10 or all 22 characters, which gives octal,
    // decimal and hexadecimal digits in both cases.
    for (const size_t alphabetSize : {size_t{8}, size_t{10}, digits.size()}) {
      std::uniform_int_distribution<size_t> pick(0, alphabetSize - 1);
      for (int i = 0; i < 60; ++i) {
        std::string number;
        for (int n = 0; n < length; ++n) number += digits[pick(random)];
        // 25 lengths, three digit sets, 60 numbers and five prefixes make 22500 texts.
        for (const char* prefix : {"", "-", "+", "0x", "-0x"}) ExpectSameAsStream(prefix + number);
      }
    }
    // Tested once for each length, so all texts of a failing length are still compared.
    if (HasFailure()) break;
  }
}

}  // namespace
