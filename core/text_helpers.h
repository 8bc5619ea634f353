// Text and number helpers shared by the readers of definition files and
// project files, and the conversion of UTF-8 text into CP932.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <tavwin/cstring.h>

// True when the text (after a "0x" prefix, which a text of exactly two
// characters does not have) is made of hexadecimal digits only.
bool IsHexNumberText(const char* text);

// One number read from the start of the text in radix 8, 10 or 16 (leading
// white space skipped, the rest ignored); 0 for another radix or no number.
uint32_t ParseUnsignedRadix(const std::string& text, int radix);
int32_t ParseIntRadix(const std::string& text, int radix);

// The number-text rule: hexadecimal when the text begins with a lower-case
// "0x" and is a hexadecimal number, otherwise decimal read from the start;
// 0 when nothing can be read. Hexadecimal texts read into a signed value give
// their 32-bit pattern.
uint32_t NumberTextToUnsigned(const std::string& text);
int32_t NumberTextToInt(const std::string& text);
float NumberTextToFloat(const std::string& text);

// One whole decimal integer (an optional sign, white space around it) that
// fits 32 bits; any other text, the empty one included, gives the fallback.
int32_t WholeDecimalToInt(const std::string& text, int32_t fallback);
// The same for an unsigned number: a minus sign gives the fallback, so "-1"
// is never read as a wrapped value.
uint32_t WholeDecimalToUnsigned(const std::string& text, uint32_t fallback);

// Hexadecimal whenever the whole text is a hexadecimal number, with or
// without "0x" ("10" is 16); otherwise decimal read from the start, 0 when
// nothing can be read.
uint32_t HexFirstTextToUnsigned(const std::string& text);

// The flag of a definition's control: true only for the exact text "true".
bool IsExactTrueText(std::string_view text);
// The lenient boolean: "1" and "true" are true, "0" and "false" false (lower
// case, white space around allowed); any other text gives the fallback.
bool BooleanTextToBool(const std::string& text, bool fallback);

// UTF-8 to CP932 ("?" for what CP932 lacks and for each malformed byte,
// private-use code points without a CP932 form dropped).
CString Utf8ToCp932(const std::string& utf8);
