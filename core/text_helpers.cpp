#include "core/text_helpers.h"

#include <cctype>
#include <locale>
#include <sstream>

#include <boost/algorithm/string/trim.hpp>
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

// The value of a text that is one decimal number and nothing else.
template <typename T>
bool ExtractWholeDecimal(const std::string& trimmed, T* value) {
  std::istringstream stream(trimmed);
  stream.imbue(std::locale::classic());
  stream >> std::dec >> *value;
  return !stream.fail() && stream.eof();
}

std::string TrimmedText(const std::string& text) { return boost::algorithm::trim_copy(text, std::locale::classic()); }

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

int32_t WholeDecimalToInt(const std::string& text, int32_t fallback) {
  int32_t value = 0;
  return ExtractWholeDecimal(TrimmedText(text), &value) ? value : fallback;
}

uint32_t WholeDecimalToUnsigned(const std::string& text, uint32_t fallback) {
  const std::string trimmed = TrimmedText(text);
  // The stream would wrap a negative number around.
  if (trimmed.empty() || trimmed[0] == '-') return fallback;
  uint32_t value = 0;
  return ExtractWholeDecimal(trimmed, &value) ? value : fallback;
}

uint32_t HexFirstTextToUnsigned(const std::string& text) {
  return Extract<uint32_t>(text, IsHexNumberText(text.c_str()) ? std::hex : std::dec);
}

bool IsExactTrueText(const std::string& text) { return text == "true"; }

bool BooleanTextToBool(const std::string& text, bool fallback) {
  const std::string trimmed = TrimmedText(text);
  if (trimmed == "1" || trimmed == "true") return true;
  if (trimmed == "0" || trimmed == "false") return false;
  return fallback;
}

CString Utf8ToCp932(const std::string& utf8) { return CString(babel::Utf8ToCp932(utf8)); }
