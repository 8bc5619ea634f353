// Stand-in of the babel encoding kit: UTF-8 <-> CP932 through iconv.
#pragma once

#include <string>

namespace babel {

// UTF-8 to CP932 as if one code point at a time: a code point that CP932
// lacks gives "?", except a private-use code point (U+E000..U+F8FF), which is
// dropped; a malformed UTF-8 byte gives "?". Never fails.
std::string Utf8ToCp932(const std::string& utf8);

// A byte that begins a double-byte CP932 character.
inline bool IsCp932LeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// CP932 to UTF-8 for showing module text to a person; an invalid byte gives "?".
std::string Cp932ToUtf8(const std::string& cp932);

}  // namespace babel
