// Helpers of the plug-in's windows.
#pragma once

#include <cstdint>

#include <tavwin/combo_box.h>
#include <tavwin/cstring.h>
#include <tavwin/wnd.h>

namespace GUI {

// The value in decimal: an optional minus sign and the digits, without
// leading zeros, grouping or fill.
CString IntToDecimalString(int32_t value);

// The index of the first item whose item data, taken as a 32-bit value,
// equals the value; -1 (which clears a selection) when none does.
int FindComboItemByData(const CComboBox& combo, int32_t value);

// The window's text without white space at either end.
CString GetTrimmedWindowText(const CWnd& window);

// The trimmed text read as an unsigned decimal number from its start,
// stopping at the first character that cannot continue it: 0 when it begins
// with no digit (a minus sign is no number), and numbers above the largest
// 32-bit signed value give that value, since the fields are signed.
int32_t ReadUnsignedDecimalText(const CWnd& edit);

// The trimmed text read by stream extraction as a signed decimal number
// (an optional sign, then digits up to the first other character), clamped
// to the 32-bit range; 0 when it begins with no number.
int32_t ReadSignedDecimalText(const CWnd& edit);

}  // namespace GUI
