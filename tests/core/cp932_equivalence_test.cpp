// Utf8ToCp932 passes ASCII through and converts the rest of a text in one
// conversion each way; converting one code point at a time is the behaviour
// it keeps. The two are compared over every code point, a table of tricky
// texts and random byte strings.
#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/text_helpers.h"

namespace {

// ---- Converting one code point at a time ------------------------------------

class Conversion {
 public:
  // iconv_open signals failure with the value -1 cast to the descriptor type, not with null.
  Conversion(const char* to, const char* from) : m_descriptor(iconv_open(to, from)) {
    if (m_descriptor == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv_open failed");
  }
  ~Conversion() { iconv_close(m_descriptor); }
  // A copy would close the same descriptor twice.
  Conversion(const Conversion&) = delete;
  Conversion& operator=(const Conversion&) = delete;

  // With null buffers iconv only returns the descriptor to its initial state, which clears what a
  // failed conversion may have left.
  void Reset() { iconv(m_descriptor, nullptr, nullptr, nullptr, nullptr); }

  // Converts what it can; the errno of the stop, 0 when all was converted.
  int Convert(const char** in, size_t* left, std::string* out) {
    while (*left > 0) {
      char buffer[64];
      char* dst = buffer;
      size_t room = sizeof buffer;
      char* src = const_cast<char*>(*in);
      // iconv moves src and dst forward and lowers left and room, so after a stop the caller's
      // pointer stands at the first byte that was not converted.
      const size_t rc = iconv(m_descriptor, &src, left, &dst, &room);
      *in = src;
      // What was written before a stop is kept, also when the call failed.
      out->append(buffer, sizeof buffer - room);
      // E2BIG only means that the 64 bytes are full, so the loop goes on with an empty buffer.
      // Other errors, such as a malformed or a cut-off sequence, go to the caller.
      if (rc == static_cast<size_t>(-1) && errno != E2BIG) return errno;
    }
    return 0;
  }

 private:
  iconv_t m_descriptor;
};

// Lies above U+10FFFF, so no decoded code point can equal it.
constexpr uint32_t kMalformed = 0xFFFFFFFF;

// Decodes as far as the converter gets, records one malformed mark for the byte it stopped at,
// steps over that single byte and starts again. The bytes e3 82 61 thus give two marks and then
// the letter a, because 82 cannot begin a sequence either.
std::vector<uint32_t> DecodeOneByOne(const std::string& utf8, Conversion& decoder) {
  decoder.Reset();
  std::vector<uint32_t> codePoints;
  const char* in = utf8.data();
  size_t left = utf8.size();
  while (left > 0) {
    std::string raw;
    const int stop = decoder.Convert(&in, &left, &raw);
    for (size_t i = 0; i + 4 <= raw.size(); i += 4) {
      const auto* b = reinterpret_cast<const unsigned char*>(raw.data() + i);
      // The decoder writes little-endian units, so the value is put together byte by byte whatever
      // the machine's order. The top byte is widened first, since shifting it as an int could
      // reach the sign bit.
      codePoints.push_back(b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24));
    }
    if (stop != 0) {
      codePoints.push_back(kMalformed);
      ++in;
      --left;
      decoder.Reset();
    }
  }
  return codePoints;
}

// Encodes each decoded value on its own. What cannot be encoded becomes one question mark, except
// a private-use code point from U+E000 to U+F8FF, which leaves nothing. The surrogate bytes ed a0
// 80 are three malformed bytes and so give three question marks.
std::string ReferenceUtf8ToCp932(const std::string& utf8) {
  // Both converters are opened once and shared by all calls, which is why they are reset before
  // each use.
  static Conversion decoder("UTF-32LE", "UTF-8");
  static Conversion encoder("CP932", "UTF-32LE");
  std::string result;
  for (const uint32_t cp : DecodeOneByOne(utf8, decoder)) {
    const unsigned char le[4] = {static_cast<unsigned char>(cp), static_cast<unsigned char>(cp >> 8),
                                 static_cast<unsigned char>(cp >> 16), static_cast<unsigned char>(cp >> 24)};
    const char* in = reinterpret_cast<const char*>(le);
    size_t left = sizeof le;
    std::string encoded;
    encoder.Reset();
    // The malformed mark is tested first so that it never reaches the encoder.
    if (cp != kMalformed && encoder.Convert(&in, &left, &encoded) == 0) {
      result += encoded;
    } else if (!(cp >= 0xE000 && cp <= 0xF8FF)) {
      result += '?';
    }
  }
  return result;
}

// The UTF-8 form of a code point, surrogates included (which are malformed).
std::string Utf8Of(uint32_t cp) {
  std::string text;
  if (cp < 0x80) {
    text += static_cast<char>(cp);
  } else if (cp < 0x800) {
    text += static_cast<char>(0xC0 | (cp >> 6));
    text += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    // U+20AC takes this branch: 2 gives e2, the middle six bits 02 give 82 and the low six bits 2c
    // give ac.
    text += static_cast<char>(0xE0 | (cp >> 12));
    text += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (cp >> 18));
    text += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return text;
}

std::string Hex(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string text;
  for (const char byte : bytes) {
    // Without the cast a byte from 0x80 up could be a negative char and index before the table.
    text += digits[static_cast<unsigned char>(byte) >> 4];
    text += digits[static_cast<unsigned char>(byte) & 0xF];
    text += ' ';
  }
  return text;
}

void ExpectSameAsOneByOne(const std::string& utf8) {
  EXPECT_EQ(Utf8ToCp932(utf8).str(), ReferenceUtf8ToCp932(utf8)) << "bytes " << Hex(utf8);
}

// Every code point from U+0000 to U+10FFFF, each between ASCII letters, in
// runs of 256 code points, so the runs of other bytes are long and varied.
TEST(Cp932EquivalenceTest, EveryCodePointConvertsAsOneByOne) {
  // 0x110000 is one past the last code point, which makes 4352 blocks.
  for (uint32_t block = 0; block < 0x110000; block += 256) {
    std::string text;
    for (uint32_t cp = block; cp < block + 256; ++cp) {
      text += Utf8Of(cp);
      // The letter follows code points divisible by 7, so up to seven others stand together
      // between two letters.
      if (cp % 7 == 0) text += 'a';
    }
    ExpectSameAsOneByOne(text);
    // One broken rule would otherwise fail in block after block and bury the first report.
    if (HasFailure()) break;
  }
}

TEST(Cp932EquivalenceTest, TrickyTextsConvertAsOneByOne) {
  // Texts that hold a zero byte are given their length, since the constructor from a plain literal
  // stops at it. Literals such as c2 followed by a are split because the hexadecimal escape would
  // otherwise take the letter as another digit.
  const std::vector<std::string> texts = {
      "",
      "a",
      std::string("\0", 1),
      std::string("a\0b", 3),
      "\x7f",
      "\\~",
      "plain ASCII 123",
      "クロック",
      "未使用",
      "入力 (プルアップ)",
      "ｱｲｳ",
      "¥‾",
      "a€z",
      "\xef\xa3\xbf",
      "\xee\x80\x80",
      "\xe2\x82\xac\xef\xa3\xbf",
      "\xff",
      "\xfe\xff",
      "\x80",
      "\xbf",
      "\x80\x80\x80",
      "\xc0\x80",
      "\xc1\xbf",
      "\xc2",
      "\xc2\x80",
      "\xc2"
      "a",
      "\xe3",
      "\xe3\x82",
      "\xe3\x82"
      "a",
      "\xe3\x82\xaf",
      "\xe3"
      "a\x82\xaf",
      "\xe0\x80\x80",
      "\xe0\x9f\xbf",
      "\xed\xa0\x80",
      "\xed\xbf\xbf",
      "\xed\xa0\x80\xed\xb0\x80",
      "\xf0\x90\x80\x80",
      "\xf0\x9f\x98\x80",
      "\xf0\x80\x80\x80",
      "\xf4\x8f\xbf\xbf",
      "\xf4\x90\x80\x80",
      "\xf5\x80\x80\x80",
      "\xf8\x88\x80\x80\x80",
      "\xfc\x84\x80\x80\x80\x80",
      "\xf0\x9f\x98",
      "\xf0\x9f\x98z",
      "a\xffz\xe3\x82",
      "\xe3\x82\xe3\x82\xaf",
      "\xc3\xa9t\xc3\xa9",
      "\xe2\x80\x94\xe2\x80\x95\xe2\x88\x92\xef\xbc\x8d",
      "\xe3\x80\x9c\xef\xbd\x9e",
  };
  for (const std::string& text : texts) ExpectSameAsOneByOne(text);
}

// Random byte strings: mostly bytes of multi-byte sequences, some ASCII, so
// that malformed and well-formed sequences meet in every order.
TEST(Cp932EquivalenceTest, RandomBytesConvertAsOneByOne) {
  // Five of the 29 bytes are ASCII, the zero byte among them, hence the explicit length.
  const std::string bytes = std::string("aZ0 \0", 5) +
                            "\x80\x81\x82\x8f\x9f\xa0\xbf\xc0\xc2\xc3\xdf\xe0\xe3\xe9\xed\xee\xef"
                            "\xf0\xf4\xf5\xf8\xfc\xfe\xff";
  // The fixed seed repeats the same texts on each run, so a failure can be reproduced.
  std::mt19937 random(932);
  std::uniform_int_distribution<size_t> pick(0, bytes.size() - 1);
  std::uniform_int_distribution<int> length(0, 16);
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    for (int n = length(random); n > 0; --n) text += bytes[pick(random)];
    ExpectSameAsOneByOne(text);
    if (HasFailure()) break;
  }
}

// Random well-formed texts of Japanese, private-use and unmapped code points.
TEST(Cp932EquivalenceTest, RandomCodePointsConvertAsOneByOne) {
  const uint32_t ranges[][2] = {{0x20, 0x7E},     {0xA0, 0x2FF},    {0x3000, 0x30FF},  {0x4E00, 0x9FFF},
                                {0xE000, 0xF8FF}, {0xFF00, 0xFFEF}, {0x1F300, 0x1F6FF}};
  std::mt19937 random(1041);
  std::uniform_int_distribution<size_t> range(0, sizeof ranges / sizeof ranges[0] - 1);
  std::uniform_int_distribution<int> length(0, 12);
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    for (int n = length(random); n > 0; --n) {
      // The range is drawn before the code point, so the 95 ASCII characters come up as often as
      // the 20992 of the range from U+4E00.
      const auto& r = ranges[range(random)];
      text += Utf8Of(std::uniform_int_distribution<uint32_t>(r[0], r[1])(random));
    }
    ExpectSameAsOneByOne(text);
    if (HasFailure()) break;
  }
}

}  // namespace
