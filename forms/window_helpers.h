// Helpers of the plug-in's windows.
#pragma once

#include <cstdint>

#include <tavwin/combo_box.h>
#include <tavwin/cstring.h>

namespace GUI {

// The value in decimal: an optional minus sign and the digits, without
// leading zeros, grouping or fill.
CString IntToDecimalString(int32_t value);

// The index of the first item whose item data, taken as a 32-bit value,
// equals the value; -1 (which clears a selection) when none does.
int FindComboItemByData(const CComboBox& combo, int32_t value);

}  // namespace GUI
