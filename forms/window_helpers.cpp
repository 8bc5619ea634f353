#include "forms/window_helpers.h"

#include <sstream>

namespace GUI {

CString IntToDecimalString(int32_t value) {
  std::ostringstream text;
  text << std::dec << value;
  return CString(text.str());
}

int FindComboItemByData(const CComboBox& combo, int32_t value) {
  const int count = combo.GetCount();
  for (int index = 0; index < count; ++index) {
    if (static_cast<int32_t>(combo.GetItemData(index)) == value) return index;
  }
  return -1;
}

}  // namespace GUI
