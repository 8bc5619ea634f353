// What the forms do between a definition category and their controls: find
// a control element of one of the category's parameters, put a spin box
// onto its up-down and buddy, and move a value between a combo box element
// and the combo box that holds its items in their order. A missing element
// leaves the control as it is. The channel forms bind their number edits and
// lists to the fields of the channel's record through tables of fields.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include <tavwin/combo_box.h>
#include <tavwin/data_exchange.h>
#include <tavwin/edit.h>
#include <tavwin/spin_button_ctrl.h>
#include <tavwin/wnd.h>

#include "forms/window_helpers.h"
#include "model/zova_vemo_combo_box.h"
#include "model/zova_vemo_element.h"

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
// The same for the parameter's own control element of that name.
void ApplySpinBoxChild(const VEMO::CZOVAVemoElement& parameter, const char* control, CWnd& upDown, CWnd& buddy);

// Selects, by its index, the first item whose data is the value; without
// such an item the selection stays.
void SelectItemOfValue(CComboBox& combo, const VEMO::CZOVAVemoComboBox& element, int32_t value);
// The data of the selected item, when the selection is an index of the
// element's items.
std::optional<int32_t> SelectedItemValue(const CComboBox& combo, const VEMO::CZOVAVemoComboBox& element);

// A control bound to a field of a channel's record: its id, and the
// parameter and control element of its definition.
template <typename Record, typename Value>
struct ControlField {
  int id;
  const char* parameter;
  const char* control;
  Value Record::*field;
};
// A list whose selected item's data is the field.
template <typename Record>
using ListField = ControlField<Record, int32_t>;
// A check box whose check state is the field.
template <typename Record>
using FlagField = ControlField<Record, bool>;

// A number edit with its up-down, the definition of its range and the
// record field it shows.
template <typename Record>
struct NumberField {
  int editId;
  int spinId;
  const char* parameter;
  const char* control;
  int32_t Record::*field;
};

// The control element of the field when it is a T; null otherwise.
template <typename T, typename Field>
const T* FindFieldElement(const VEMO::CZOVAVemoElement* category, const Field& field) {
  return FindControlElement<T>(category, field.parameter, field.control);
}

// Binds each control of the table to its window.
template <typename Field, typename Control, size_t N>
void ExchangeFieldControls(CDataExchange* dx, const Field (&fields)[N], Control (&controls)[N]) {
  for (size_t i = 0; i < N; ++i) DDX_Control(dx, fields[i].id, controls[i]);
}

template <typename Record, size_t N>
void ExchangeNumberControls(CDataExchange* dx, const NumberField<Record> (&fields)[N], CEdit (&edits)[N],
                            CSpinButtonCtrl (&spins)[N]) {
  for (size_t i = 0; i < N; ++i) {
    DDX_Control(dx, fields[i].editId, edits[i]);
    DDX_Control(dx, fields[i].spinId, spins[i]);
  }
}

// The spin box elements of the table onto the up-downs and their edits.
template <typename Record, size_t N>
void ApplySpinBoxControls(const VEMO::CZOVAVemoElement* category, const NumberField<Record> (&fields)[N],
                          CSpinButtonCtrl (&spins)[N], CEdit (&edits)[N]) {
  for (size_t i = 0; i < N; ++i) {
    ApplySpinBoxControl(category, fields[i].parameter, fields[i].control, spins[i], edits[i]);
  }
}

// The record's numbers into the edits, in decimal.
template <typename Record, size_t N>
void ShowNumberFields(const Record& record, const NumberField<Record> (&fields)[N], CEdit (&edits)[N]) {
  for (size_t i = 0; i < N; ++i) edits[i].SetWindowText(IntToDecimalString(record.*fields[i].field));
}

// The edits' texts, read as signed decimal numbers, into the record.
template <typename Record, size_t N>
void StoreNumberFields(Record& record, const NumberField<Record> (&fields)[N], const CEdit (&edits)[N]) {
  for (size_t i = 0; i < N; ++i) record.*fields[i].field = ReadSignedDecimalText(edits[i]);
}

template <size_t N>
void EnableNumberControls(CEdit (&edits)[N], CSpinButtonCtrl (&spins)[N], bool enable) {
  for (size_t i = 0; i < N; ++i) {
    edits[i].EnableWindow(enable);
    spins[i].EnableWindow(enable);
  }
}

// The items of the field's combo box element into the list.
template <typename Record>
void FillListField(CComboBox& list, const VEMO::CZOVAVemoElement* category, const ListField<Record>& field,
                   bool setItemData) {
  if (const auto* element = FindFieldElement<VEMO::CZOVAVemoComboBox>(category, field)) {
    VEMO::FillComboBox(list, *element, setItemData);
  }
}

// Selects the item whose data is the record's field.
template <typename Record>
void SelectListField(CComboBox& list, const VEMO::CZOVAVemoElement* category, const ListField<Record>& field,
                     const Record& record) {
  if (const auto* element = FindFieldElement<VEMO::CZOVAVemoComboBox>(category, field)) {
    SelectItemOfValue(list, *element, record.*field.field);
  }
}

// The data of the selected item into the record's field; without a
// selection among the element's items the field stays.
template <typename Record>
void StoreListField(const CComboBox& list, const VEMO::CZOVAVemoElement* category, const ListField<Record>& field,
                    Record& record) {
  const auto* element = FindFieldElement<VEMO::CZOVAVemoComboBox>(category, field);
  if (!element) return;
  if (const auto value = SelectedItemValue(list, *element)) record.*field.field = *value;
}

}  // namespace GUI
