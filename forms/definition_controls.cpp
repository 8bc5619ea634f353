/*
 * Applies definition elements found by name and kind to controls, and translates between a combo
 * box selection and item data purely by position.
 */
#include "forms/definition_controls.h"

#include "model/zova_vemo_spin_box.h"

namespace GUI {

void ApplySpinBoxControl(const VEMO::CZOVAVemoElement* category, const char* parameter, const char* control,
                         CWnd& upDown, CWnd& buddy) {
  if (const auto* spinBox = FindControlElement<VEMO::CZOVAVemoSpinBox>(category, parameter, control)) {
    VEMO::ApplySpinBoxElement(upDown, *spinBox, buddy);
  }
}

void ApplySpinBoxChild(const VEMO::CZOVAVemoElement& parameter, const char* control, CWnd& upDown, CWnd& buddy) {
  const VEMO::CZOVAVemoElement* element = VEMO::GetChildElement(&parameter, control);
  if (const VEMO::CZOVAVemoSpinBox* spinBox = element ? element->AsSpinBox() : nullptr) {
    VEMO::ApplySpinBoxElement(upDown, *spinBox, buddy);
  }
}

void SelectItemOfValue(CComboBox& combo, const VEMO::CZOVAVemoComboBox& element, int32_t value) {
  const auto item = element.FindItemByData(value);
  if (item == element.m_items.end()) return;
  // The distance from the first item is the list index: with data 10, 20, 30 the value 20 selects
  // index 1.
  combo.SetCurSel(static_cast<int>(item - element.m_items.begin()));
}

std::optional<int32_t> SelectedItemValue(const CComboBox& combo, const VEMO::CZOVAVemoComboBox& element) {
  const int selected = combo.GetCurSel();
  // GetCurSel is negative without a selection; an index past the element's items is refused too,
  // so callers can keep the old value.
  if (selected < 0 || static_cast<size_t>(selected) >= element.m_items.size()) return std::nullopt;
  return VEMO::ItemDataToInt(element.m_items[static_cast<size_t>(selected)]);
}

}  // namespace GUI
