// Text and number helpers shared by the readers of definition files and
// project files, and the conversion of UTF-8 text into CP932.
#pragma once

#include <cstdint>
#include <string>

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

// UTF-8 to CP932, one code point at a time ("?" for what CP932 lacks,
// private-use code points without a CP932 form dropped).
CString Utf8ToCp932(const std::string& utf8);
