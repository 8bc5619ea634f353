#include "tavwin/babel.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace babel {
namespace {

// One iconv descriptor per direction, opened on first use.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv_open failed");
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  void Reset() { iconv(cd_, nullptr, nullptr, nullptr, nullptr); }

  // Converts as much of [*in, *in + *inLeft) as it can into out; returns the
  // errno of the stop (0 when everything was converted).
  int Convert(const char** in, size_t* inLeft, std::string* out) {
    char buffer[64];
    while (*inLeft > 0) {
      char* dst = buffer;
      size_t dstLeft = sizeof buffer;
      char* src = const_cast<char*>(*in);
      const size_t rc = iconv(cd_, &src, inLeft, &dst, &dstLeft);
      *in = src;
      out->append(buffer, sizeof buffer - dstLeft);
      if (rc == static_cast<size_t>(-1) && errno != E2BIG) return errno;
    }
    return 0;
  }

 private:
  iconv_t cd_;
};

Converter& Utf8ToUcs4() {
  static Converter converter("UTF-32LE", "UTF-8");
  return converter;
}
Converter& Ucs4ToCp932() {
  static Converter converter("CP932", "UTF-32LE");
  return converter;
}
Converter& Cp932ToUtf8Converter() {
  static Converter converter("UTF-8", "CP932");
  return converter;
}

bool IsPrivateUse(uint32_t codePoint) { return codePoint >= 0xE000 && codePoint <= 0xF8FF; }

// Decodes UTF-8 into code points; each malformed byte becomes U+FFFD's
// stand-in, the marker value 0xFFFFFFFF, so the encoder writes "?".
std::u32string DecodeUtf8(const std::string& utf8) {
  constexpr char32_t kMalformed = 0xFFFFFFFF;
  Converter& decoder = Utf8ToUcs4();
  decoder.Reset();
  std::u32string codePoints;
  const char* in = utf8.data();
  size_t left = utf8.size();
  while (left > 0) {
    std::string raw;
    const int stop = decoder.Convert(&in, &left, &raw);
    for (size_t i = 0; i + 4 <= raw.size(); i += 4) {
      const auto* b = reinterpret_cast<const unsigned char*>(raw.data() + i);
      codePoints.push_back(static_cast<char32_t>(b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24)));
    }
    if (stop != 0) {  // EILSEQ or EINVAL: skip one byte and mark it
      codePoints.push_back(kMalformed);
      ++in;
      --left;
      decoder.Reset();
    }
  }
  return codePoints;
}

}  // namespace

std::string Utf8ToCp932(const std::string& utf8) {
  std::string result;
  Converter& encoder = Ucs4ToCp932();
  for (const char32_t codePoint : DecodeUtf8(utf8)) {
    const uint32_t cp = static_cast<uint32_t>(codePoint);
    const unsigned char le[4] = {static_cast<unsigned char>(cp), static_cast<unsigned char>(cp >> 8),
                                 static_cast<unsigned char>(cp >> 16), static_cast<unsigned char>(cp >> 24)};
    const char* in = reinterpret_cast<const char*>(le);
    size_t left = sizeof le;
    std::string encoded;
    encoder.Reset();
    if (cp != 0xFFFFFFFF && encoder.Convert(&in, &left, &encoded) == 0) {
      result += encoded;
    } else if (!IsPrivateUse(cp)) {
      result += '?';
    }
  }
  return result;
}

std::string Cp932ToUtf8(const std::string& cp932) {
  Converter& decoder = Cp932ToUtf8Converter();
  decoder.Reset();
  std::string result;
  const char* in = cp932.data();
  size_t left = cp932.size();
  while (left > 0) {
    if (decoder.Convert(&in, &left, &result) != 0) {
      result += '?';
      ++in;
      --left;
      decoder.Reset();
    }
  }
  return result;
}

}  // namespace babel
