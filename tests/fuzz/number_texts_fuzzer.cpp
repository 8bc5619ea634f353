// The number texts of definition and project files, and the conversion of
// UTF-8 texts into CP932 and back.
#include <string>

#include <tavwin/babel.h>

#include "core/bit_library.h"
#include "core/text_helpers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  IsHexNumberText(text.c_str());
  for (int radix : {0, 8, 10, 16, 36}) {
    ParseUnsignedRadix(text, radix);
    ParseIntRadix(text, radix);
  }
  NumberTextToUnsigned(text);
  NumberTextToInt(text);
  TruncateToInt32(static_cast<double>(NumberTextToFloat(text)));
  WholeDecimalToInt(text, -7);
  WholeDecimalToUnsigned(text, 7);
  HexFirstTextToUnsigned(text);
  IsExactTrueText(text);
  BooleanTextToBool(text, true);
  const CString cp932 = Utf8ToCp932(text);
  babel::Cp932ToUtf8(cp932.str());
  babel::Cp932ToUtf8(text);
  return 0;
}
