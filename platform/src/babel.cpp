#include "tavwin/babel.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace babel {
namespace {

// One iconv descriptor per direction, opened on first use.
class Converter {
 public:
  Converter(const char* to, const char* from) : m_descriptor(iconv_open(to, from)) {
    if (m_descriptor == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv_open failed");
  }
  ~Converter() { iconv_close(m_descriptor); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  void Reset() { iconv(m_descriptor, nullptr, nullptr, nullptr, nullptr); }

  // Converts as much of [*in, *in + *inLeft) as fits into [out, out + *outLeft);
  // returns the errno of the stop (E2BIG when the room ran out, 0 when
  // everything was converted).
  int Step(const char** in, size_t* inLeft, char* out, size_t* outLeft) {
    char* src = const_cast<char*>(*in);
    const size_t rc = iconv(m_descriptor, &src, inLeft, &out, outLeft);
    *in = src;
    return rc == static_cast<size_t>(-1) ? errno : 0;
  }

  // Converts as much of [*in, *in + *inLeft) as it can into out; returns the
  // errno of the stop (0 when everything was converted).
  int Convert(const char** in, size_t* inLeft, std::string* out) {
    char buffer[256];
    while (*inLeft > 0) {
      size_t room = sizeof buffer;
      const int stop = Step(in, inLeft, buffer, &room);
      out->append(buffer, sizeof buffer - room);
      if (stop != 0 && stop != E2BIG) return stop;
    }
    return 0;
  }

 private:
  iconv_t m_descriptor;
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

bool IsAscii(char byte) { return static_cast<unsigned char>(byte) < 0x80; }

// Encodes code points (UTF-32LE) into CP932 with one conversion; a code
// point that CP932 lacks gives "?", or nothing when it is private use.
void EncodeCodePoints(const char* codePoints, size_t size, std::string* out) {
  Converter& encoder = Ucs4ToCp932();
  encoder.Reset();
  const char* in = codePoints;
  size_t left = size;
  while (left >= 4) {
    if (encoder.Convert(&in, &left, out) == 0) break;
    const auto* b = reinterpret_cast<const unsigned char*>(in);
    const uint32_t cp = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
    if (!IsPrivateUse(cp)) *out += '?';
    in += 4;
    left -= 4;
    encoder.Reset();
  }
}

// Converts bytes that are none of them ASCII: decoded into code points with
// one conversion, each malformed byte "?". The code points are encoded a
// buffer at a time, which gives what encoding them all at once gives, as
// CP932 keeps no state from one character to the next.
void ConvertNonAscii(const char* in, size_t left, std::string* out) {
  Converter& decoder = Utf8ToUcs4();
  decoder.Reset();
  while (left > 0) {
    char codePoints[256];
    size_t room = sizeof codePoints;
    const int stop = decoder.Step(&in, &left, codePoints, &room);
    EncodeCodePoints(codePoints, sizeof codePoints - room, out);
    if (stop != 0 && stop != E2BIG) {  // EILSEQ or EINVAL: skip one byte and mark it
      *out += '?';
      ++in;
      --left;
      decoder.Reset();
    }
  }
}

// The end of the run of ASCII bytes from `at`, looked at eight bytes at a
// time while they last.
size_t AsciiRunEnd(const std::string& text, size_t at) {
  constexpr uint64_t kHighBits = 0x8080808080808080ULL;
  const size_t size = text.size();
  for (uint64_t word = 0; at + sizeof word <= size; at += sizeof word) {
    std::memcpy(&word, text.data() + at, sizeof word);
    if (word & kHighBits) break;
  }
  while (at < size && IsAscii(text[at])) ++at;
  return at;
}

}  // namespace

// ASCII passes through as it is (CP932 holds it unchanged). A malformed
// sequence never holds an ASCII byte, so converting the runs of other bytes
// on their own gives what converting the whole text would.
std::string Utf8ToCp932(const std::string& utf8) {
  const size_t size = utf8.size();
  size_t at = AsciiRunEnd(utf8, 0);
  if (at == size) return utf8;
  std::string result;
  result.reserve(size);
  result.append(utf8, 0, at);
  while (at < size) {
    size_t next = at;
    while (next < size && !IsAscii(utf8[next])) ++next;
    ConvertNonAscii(utf8.data() + at, next - at, &result);
    at = AsciiRunEnd(utf8, next);
    result.append(utf8, next, at - next);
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
