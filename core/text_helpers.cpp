#include "core/text_helpers.h"

#include <cstring>
#include <locale>
#include <sstream>
#include <string_view>

#include <tavwin/babel.h>

namespace {

// White space of the classic locale.
bool IsClassicSpace(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r'; }

bool IsAsciiHexDigit(char ch) {
  return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}

// The value of a digit in the base, or -1.
int DigitValue(char ch, int base) {
  int value = -1;
  if (ch >= '0' && ch <= '9') {
    value = ch - '0';
  } else if (base == 16 && ch >= 'a' && ch <= 'f') {
    value = 10 + (ch - 'a');
  } else if (base == 16 && ch >= 'A' && ch <= 'F') {
    value = 10 + (ch - 'A');
  }
  return value < base ? value : -1;
}

// One integer read from the start of a text the way formatted stream
// extraction reads it in the classic locale with the base's basefield: white
// space skipped, an optional sign, leading zeros (in base 16 one "0x" or
// "0X"), then digits up to the first character that is none. The magnitude
// limit is the one of the extracted type for the sign read.
struct IntegerScan {
  bool read = false;  // a number was read: digits or a leading zero
  bool negative = false;
  bool overflow = false;  // the magnitude went beyond its limit
  bool atEnd = false;     // nothing of the text is left
  uint64_t magnitude = 0;
};

IntegerScan ScanInteger(std::string_view text, int base, uint64_t positiveLimit, uint64_t negativeLimit) {
  IntegerScan scan;
  size_t at = 0;
  const size_t end = text.size();
  while (at < end && IsClassicSpace(text[at])) ++at;
  if (at == end) {
    scan.atEnd = true;
    return scan;
  }
  if (text[at] == '-' || text[at] == '+') scan.negative = text[at++] == '-';
  bool foundZero = false;
  if (at < end && text[at] == '0') {
    foundZero = true;
    ++at;
    if (base == 10) {
      while (at < end && text[at] == '0') ++at;
    } else if (base == 16 && at < end && (text[at] == 'x' || text[at] == 'X')) {
      foundZero = false;
      ++at;
    }
  }
  const uint64_t limit = scan.negative ? negativeLimit : positiveLimit;
  const uint64_t stepLimit = limit / static_cast<uint64_t>(base);
  bool digits = false;
  for (int digit = 0; at < end && (digit = DigitValue(text[at], base)) >= 0; ++at) {
    if (scan.magnitude > stepLimit) {
      scan.overflow = true;
      continue;
    }
    scan.magnitude *= static_cast<uint64_t>(base);
    scan.overflow = scan.overflow || scan.magnitude > limit - static_cast<uint64_t>(digit);
    scan.magnitude += static_cast<uint64_t>(digit);
    digits = true;
  }
  scan.read = digits || foundZero;
  scan.atEnd = at == end;
  return scan;
}

// Extraction into an unsigned 32-bit integer: 0 when nothing is read, the
// largest value on overflow, a negative number wrapped around.
bool ExtractUnsigned(std::string_view text, int base, uint32_t* value) {
  const IntegerScan scan = ScanInteger(text, base, UINT32_MAX, UINT32_MAX);
  if (!scan.read) {
    *value = 0;
  } else if (scan.overflow) {
    *value = UINT32_MAX;
  } else {
    const auto magnitude = static_cast<uint32_t>(scan.magnitude);
    *value = scan.negative ? 0u - magnitude : magnitude;
  }
  return scan.read && !scan.overflow && scan.atEnd;
}

// Extraction into a signed 32-bit integer, which the stream reads as a long
// and clamps: 0 when nothing is read, the nearest limit when out of range.
bool ExtractInt(std::string_view text, int base, int32_t* value) {
  constexpr uint64_t kLongMagnitude = uint64_t{1} << 63;
  const IntegerScan scan = ScanInteger(text, base, kLongMagnitude - 1, kLongMagnitude);
  bool inRange = scan.read && !scan.overflow;
  if (!scan.read) {
    *value = 0;
  } else if (scan.overflow) {
    *value = scan.negative ? INT32_MIN : INT32_MAX;
  } else if (scan.negative) {
    inRange = scan.magnitude <= uint64_t{1} << 31;
    *value = inRange ? static_cast<int32_t>(-static_cast<int64_t>(scan.magnitude)) : INT32_MIN;
  } else {
    inRange = scan.magnitude <= INT32_MAX;
    *value = inRange ? static_cast<int32_t>(scan.magnitude) : INT32_MAX;
  }
  return inRange && scan.atEnd;
}

bool IsValidRadix(int radix) { return radix == 8 || radix == 10 || radix == 16; }

// Formatted stream extraction of a float in the classic locale; 0 when
// nothing is read.
float ExtractFloat(const std::string& text) {
  std::istringstream stream(text);
  stream.imbue(std::locale::classic());
  float value = 0.0f;
  stream >> std::dec >> value;
  return value;
}

// The text without the classic locale's white space around it, as a view
// into the text, so reading a number copies nothing.
std::string_view TrimmedText(std::string_view text) {
  size_t first = 0;
  size_t last = text.size();
  while (first < last && IsClassicSpace(text[first])) ++first;
  while (last > first && IsClassicSpace(text[last - 1])) --last;
  return text.substr(first, last - first);
}

// The number-text rule's hexadecimal form in one pass: a lower-case "0x",
// then only hexadecimal digits up to the end of the C string (where
// IsHexNumberText stops too). Their value saturates at the largest one, as
// extraction does; false, and no value, for any other text.
bool ReadLowerHexNumber(const std::string& text, uint32_t* value) {
  const char* digits = text.c_str();
  if (digits[0] != '0' || digits[1] != 'x' || digits[2] == '\0') return false;
  uint64_t magnitude = 0;
  for (digits += 2; *digits; ++digits) {
    if (!IsAsciiHexDigit(*digits)) return false;
    if (magnitude <= UINT32_MAX) magnitude = magnitude * 16 + static_cast<uint64_t>(DigitValue(*digits, 16));
  }
  *value = magnitude <= UINT32_MAX ? static_cast<uint32_t>(magnitude) : UINT32_MAX;
  return true;
}

}  // namespace

bool IsHexNumberText(const char* text) {
  if (!text || !*text) return false;
  const size_t length = std::strlen(text);
  size_t first = 0;
  if (length > 2 && text[0] == '0' && text[1] == 'x') first = 2;
  for (size_t i = first; i < length; ++i) {
    if (!IsAsciiHexDigit(text[i])) return false;
  }
  return true;
}

uint32_t ParseUnsignedRadix(const std::string& text, int radix) {
  uint32_t value = 0;
  if (IsValidRadix(radix)) ExtractUnsigned(text, radix, &value);
  return value;
}

int32_t ParseIntRadix(const std::string& text, int radix) {
  int32_t value = 0;
  if (IsValidRadix(radix)) ExtractInt(text, radix, &value);
  return value;
}

uint32_t NumberTextToUnsigned(const std::string& text) {
  uint32_t value = 0;
  if (!ReadLowerHexNumber(text, &value)) ExtractUnsigned(text, 10, &value);
  return value;
}

int32_t NumberTextToInt(const std::string& text) {
  uint32_t hexValue = 0;
  if (ReadLowerHexNumber(text, &hexValue)) return static_cast<int32_t>(hexValue);
  int32_t value = 0;
  ExtractInt(text, 10, &value);
  return value;
}

float NumberTextToFloat(const std::string& text) { return ExtractFloat(text); }

int32_t WholeDecimalToInt(const std::string& text, int32_t fallback) {
  const std::string_view trimmed = TrimmedText(text);
  int32_t value = 0;
  return !trimmed.empty() && ExtractInt(trimmed, 10, &value) ? value : fallback;
}

uint32_t WholeDecimalToUnsigned(const std::string& text, uint32_t fallback) {
  const std::string_view trimmed = TrimmedText(text);
  // Extraction would wrap a negative number around.
  if (trimmed.empty() || trimmed[0] == '-') return fallback;
  uint32_t value = 0;
  return ExtractUnsigned(trimmed, 10, &value) ? value : fallback;
}

uint32_t HexFirstTextToUnsigned(const std::string& text) {
  uint32_t value = 0;
  ExtractUnsigned(text, IsHexNumberText(text.c_str()) ? 16 : 10, &value);
  return value;
}

bool IsExactTrueText(std::string_view text) { return text == "true"; }

bool BooleanTextToBool(const std::string& text, bool fallback) {
  const std::string_view trimmed = TrimmedText(text);
  if (trimmed == "1" || trimmed == "true") return true;
  if (trimmed == "0" || trimmed == "false") return false;
  return fallback;
}

CString Utf8ToCp932(const std::string& utf8) { return CString(babel::Utf8ToCp932(utf8)); }
