/*
 * Converts between numbers and control texts and finds list entries by their item data. The two
 * readers share the trimming step but differ at the edges: one scans digits by hand and saturates,
 * the other leaves signs and overflow to the stream.
 */
#include "forms/window_helpers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <sstream>

namespace GUI {

CString IntToDecimalString(int32_t value) {
  char digits[16];
  // The longest value, -2147483648, takes 11 characters. to_chars writes no terminator, so the
  // length is passed along.
  return CString(digits, static_cast<int>(std::to_chars(digits, digits + sizeof digits, value).ptr - digits));
}

int FindComboItemByData(const CComboBox& combo, int32_t value) {
  const int count = combo.GetCount();
  for (int index = 0; index < count; ++index) {
    if (static_cast<int32_t>(combo.GetItemData(index)) == value) return index;
  }
  return -1;
}

CString GetTrimmedWindowText(const CWnd& window) {
  CString text;
  window.GetWindowText(text);
  text.Trim();
  return text;
}

int32_t ReadUnsignedDecimalText(const CWnd& edit) {
  const CString text = GetTrimmedWindowText(edit);
  int64_t value = 0;
  // The cast matters because isdigit is undefined for negative char values.
  for (const char* digit = text.GetString(); std::isdigit(static_cast<unsigned char>(*digit)); ++digit) {
    value = value * 10 + (*digit - '0');
    // Checking after each digit keeps the 64-bit value far from overflow, however long the text
    // is.
    if (value > INT32_MAX) return INT32_MAX;
  }
  return static_cast<int32_t>(value);
}

int32_t ReadSignedDecimalText(const CWnd& edit) {
  std::istringstream text(GetTrimmedWindowText(edit).str());
  // A failed extraction leaves 0; one beyond the range the nearest limit.
  long long value = 0;
  text >> std::dec >> value;
  return static_cast<int32_t>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

}  // namespace GUI
