// What the TM4C123 and TM4C129 clock forms share: the "Clock" category of
// the definitions and its control elements, looked up at each use; the main
// oscillator's list; the radio groups whose checked radio stands for a clock
// field; the frequency arithmetic with its float-to-integer step; and the
// texts of the value statics.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include <tavwin/button.h>
#include <tavwin/combo_box.h>
#include <tavwin/cstring.h>
#include <tavwin/wnd.h>

#include "lm4f/lm4f_clock.h"
#include "model/zova_vemo_combo_box.h"

class CZOVApDocument;

namespace VEMO {
class CZOVAVemoElement;
class CZOVAVemoRadioButton;
}  // namespace VEMO

namespace GUI::ClockForm {

// The settings' "Clock" category, or null (no settings, no such child, or a
// child that is not a category).
const VEMO::CZOVAVemoElement* FindClockCategory(CZOVApDocument* document);

// Calls apply(name, parameter) for each parameter of the category that holds
// control elements, in the category's order; nothing without a category.
template <typename Apply>
void ForEachControlParameter(const VEMO::CZOVAVemoElement* category, Apply apply) {
  if (!category) return;
  for (const auto& [name, child] : category->m_children) {
    if (child->AsParameter() && !child->m_children.empty()) apply(name, *child);
  }
}

// The parameter's list control element of that name filled into the list.
void FillListChild(const VEMO::CZOVAVemoElement& parameter, const char* control, CComboBox& list);

// The control element `control` of the parameter `symbol` in the category,
// when it is of the kind; null otherwise.
const VEMO::CZOVAVemoComboBox* FindComboBox(const VEMO::CZOVAVemoElement* category, const char* symbol,
                                            const char* control);

// The element's item at the index, or null when the index is not one of its
// item list (a list without a selection answers -1).
const VEMO::VemoComboItem* ItemAt(const VEMO::CZOVAVemoComboBox* element, int index);
// The item at the list's selection.
const VEMO::VemoComboItem* SelectedItem(const VEMO::CZOVAVemoComboBox* element, const CComboBox& list);
// Selects the found item by its position in the element's list; the end of
// the list leaves the selection as it is.
void SelectFoundItem(CComboBox& list, const VEMO::CZOVAVemoComboBox& element,
                     VEMO::CZOVAVemoComboBox::ItemList::const_iterator found);

// The main oscillator's list: its parameter and control element, whose
// items' data are the frequencies in Hz.
constexpr const char* kMosc = "CFG_LM4F_MOSC";
constexpr const char* kMoscList = "IDC_CMB_MOSC";
// The frequency of the list's item at the index; 0 when it is none of them.
uint32_t MoscFrequencyAt(const VEMO::CZOVAVemoElement* category, int index);
// Selects the item of the clock's MOSC; without one the selection stays.
void SelectMosc(CComboBox& list, const VEMO::CZOVAVemoElement* category, const CLM4FClock& clock);
// The frequency of the selected item into MOSC; without a selection it stays.
void StoreMosc(const CComboBox& list, const VEMO::CZOVAVemoElement* category, CLM4FClock& clock);

// A radio of a group: the name of its element and its button.
struct Radio {
  const char* control;
  CButton* button;
};

// The radios of one parameter, whose checked radio's value is the field.
struct RadioGroup {
  const char* symbol;
  std::vector<Radio> radios;
  int32_t CLM4FClock::*field;
};

// Applies the elements of the parameter's radios that exist (enable and
// check state).
void ApplyRadioElements(const VEMO::CZOVAVemoElement& parameter, const RadioGroup& group);
void UncheckRadios(const RadioGroup& group);
// Checks each radio whose element exists and whose value is the field's.
void CheckRadiosOfValue(const VEMO::CZOVAVemoElement* category, const RadioGroup& group, const CLM4FClock& clock);
// The field becomes the value of the last checked radio with an element, 0
// when none is; a group none of whose elements exists keeps its field.
void StoreRadioGroup(const VEMO::CZOVAVemoElement* category, const RadioGroup& group, CLM4FClock& clock);

bool IsChecked(const CButton& button);
// The first checked button, or null.
const CButton* FirstChecked(std::initializer_list<const CButton*> buttons);

// Truncation toward zero keeping the low 32 bits, through a 64-bit step; a
// value that is not finite or lies outside the 64-bit range gives 0.
uint32_t TruncateToLow32(double value);
// The quotient in double precision, or 0 for a divider of 0.
double DivideOrZero(double dividend, double divisor);
// A kept intermediate value: the nearest float, infinite beyond its range.
float RoundToFloat(double value);

// The window's text read as an unsigned decimal number (formatted
// extraction, 0 when nothing can be read).
uint32_t ReadUnsignedText(const CWnd& window);
// A frequency in unsigned decimal, so that 2^31 Hz and more stay positive.
void ShowFrequency(CWnd& window, uint32_t hertz);

// The upper bound of the clock range, when the definitions have it, on
// each of the statics; without the range they keep their texts.
void ShowRangeUpper(CZOVApDocument* document, const char* range, std::initializer_list<CWnd*> statics);

// Hides the one list and shows the other (both sit in one place).
void ShowInPlaceOf(CWnd& shown, CWnd& hidden);

}  // namespace GUI::ClockForm
