// What the channel forms do between a definition category and their
// controls: find a control element of one of the category's parameters,
// put a spin box onto its up-down and buddy, and move a value
// between a combo box element and the combo box that holds its items in
// their order. A missing element leaves the control as it is.
#pragma once

#include <cstdint>
#include <optional>

#include <tavwin/combo_box.h>
#include <tavwin/wnd.h>

#include "model/zova_vemo_element.h"

namespace VEMO {
class CZOVAVemoComboBox;
}  // namespace VEMO

namespace GUI {

// The control element of that name of the category's parameter when it is a
// T (a spin box, check box, combo box ...); null otherwise or without a category.
template <typename T>
const T* FindControlElement(const VEMO::CZOVAVemoElement* category, const char* parameter, const char* control) {
  return dynamic_cast<const T*>(VEMO::GetGrandChildElement(category, parameter, control));
}

// The spin box element onto the up-down control and its buddy edit.
void ApplySpinBoxControl(const VEMO::CZOVAVemoElement* category, const char* parameter, const char* control,
                         CWnd& upDown, CWnd& buddy);

// Selects, by its index, the first item whose data is the value; without
// such an item the selection stays.
void SelectItemOfValue(CComboBox& combo, const VEMO::CZOVAVemoComboBox& element, int32_t value);
// The data of the selected item, when the selection is an index of the
// element's items.
std::optional<int32_t> SelectedItemValue(const CComboBox& combo, const VEMO::CZOVAVemoComboBox& element);

}  // namespace GUI
