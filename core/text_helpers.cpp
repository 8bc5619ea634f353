#include "core/text_helpers.h"

#include <cctype>
#include <locale>
#include <sstream>

#include <tavwin/babel.h>

namespace {

bool BeginsWithLowerHexPrefix(const std::string& text) { return text.size() >= 2 && text[0] == '0' && text[1] == 'x'; }

// Formatted stream extraction in the classic locale; 0 when nothing is read.
template <typename T>
T Extract(const std::string& text, std::ios_base& (*base)(std::ios_base&)) {
  std::istringstream stream(text);
  stream.imbue(std::locale::classic());
  T value{};
  stream >> base >> value;
  return stream.fail() && value == T{} ? T{} : value;
}

std::ios_base& (*BaseOf(int radix))(std::ios_base&) {
  switch (radix) {
    case 8: return std::oct;
    case 10: return std::dec;
    case 16: return std::hex;
    default: return nullptr;
  }
}

}  // namespace

bool IsHexNumberText(const char* text) {
  if (!text || !*text) return false;
  const std::string value(text);
  size_t first = 0;
  if (value.size() > 2 && BeginsWithLowerHexPrefix(value)) first = 2;
  for (size_t i = first; i < value.size(); ++i) {
    if (!std::isxdigit(static_cast<unsigned char>(value[i]))) return false;
  }
  return true;
}

uint32_t ParseUnsignedRadix(const std::string& text, int radix) {
  auto base = BaseOf(radix);
  return base ? Extract<uint32_t>(text, base) : 0;
}

int32_t ParseIntRadix(const std::string& text, int radix) {
  auto base = BaseOf(radix);
  return base ? Extract<int32_t>(text, base) : 0;
}

uint32_t NumberTextToUnsigned(const std::string& text) {
  if (BeginsWithLowerHexPrefix(text) && IsHexNumberText(text.c_str())) return Extract<uint32_t>(text, std::hex);
  return Extract<uint32_t>(text, std::dec);
}

int32_t NumberTextToInt(const std::string& text) {
  if (BeginsWithLowerHexPrefix(text) && IsHexNumberText(text.c_str())) {
    return static_cast<int32_t>(Extract<uint32_t>(text, std::hex));
  }
  return Extract<int32_t>(text, std::dec);
}

float NumberTextToFloat(const std::string& text) { return Extract<float>(text, std::dec); }

CString Utf8ToCp932(const std::string& utf8) { return CString(babel::Utf8ToCp932(utf8)); }
