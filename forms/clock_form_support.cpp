/*
 * Gives both clock forms their lookups in the "Clock" category, the transfers between controls and
 * a CLM4FClock, and the number steps of their frequency calculations. Nothing is kept between
 * calls: category, list and clock come in as arguments, and a lookup that finds no element of the
 * wanted kind gives null, on which the transfers leave control and field as they are. For radios a
 * form unchecks a group, then checks it by value, and later stores it back. Oscillator frequencies
 * pass through window texts: ShowRangeUpper writes them and ReadUnsignedText reads them back for
 * the calculation.
 */
#include "forms/clock_form_support.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/text_helpers.h"
#include "forms/lm4f_form_data.h"
#include "lm4f/configuration_defaults.h"
#include "lm4f/cpu_lm4f_settings.h"
#include "model/zova_vemo_radio_button.h"

namespace GUI::ClockForm {

namespace {

// 2^63: the first double beyond the signed 64-bit range.
constexpr double kSigned64Limit = 9223372036854775808.0;

const VEMO::CZOVAVemoElement* FindControl(const VEMO::CZOVAVemoElement* category, const char* symbol,
                                          const char* control) {
  return category ? VEMO::GetGrandChildElement(category, symbol, control) : nullptr;
}

// A group's radio buttons are children of one parameter: it is found once.
const VEMO::CZOVAVemoElement* FindParameter(const VEMO::CZOVAVemoElement* category, const char* symbol) {
  return category ? VEMO::GetChildElement(category, symbol) : nullptr;
}

const VEMO::CZOVAVemoRadioButton* RadioButtonOf(const VEMO::CZOVAVemoElement* parameter, const char* control) {
  const VEMO::CZOVAVemoElement* element = VEMO::GetChildElement(parameter, control);
  return element ? element->AsRadioButton() : nullptr;
}

}  // namespace

const VEMO::CZOVAVemoElement* FindClockCategory(CZOVApDocument* document) {
  const VEMO::CZOVAVemoElement* clock = VEMO::GetChildElement(GetLM4FSettings(document), "Clock");
  return clock && clock->AsCategory() ? clock : nullptr;
}

void FillListChild(const VEMO::CZOVAVemoElement& parameter, const char* control, CComboBox& list) {
  const VEMO::CZOVAVemoElement* element = VEMO::GetChildElement(&parameter, control);
  if (const VEMO::CZOVAVemoComboBox* items = element ? element->AsComboBox() : nullptr) {
    VEMO::FillComboBox(list, *items, false);
  }
}

const VEMO::CZOVAVemoComboBox* FindComboBox(const VEMO::CZOVAVemoElement* category, const char* symbol,
                                            const char* control) {
  const VEMO::CZOVAVemoElement* element = FindControl(category, symbol, control);
  return element ? element->AsComboBox() : nullptr;
}

// The negative test covers the -1 of a list without a selection; with 3 items, indexes 0 to 2 pass
// and 3 gives null. The pointer leads into the element's own m_items, so it must not be kept
// beyond a change of the definitions.
const VEMO::VemoComboItem* ItemAt(const VEMO::CZOVAVemoComboBox* element, int index) {
  if (!element || index < 0 || static_cast<size_t>(index) >= element->m_items.size()) return nullptr;
  return &element->m_items[static_cast<size_t>(index)];
}

// Row numbers serve directly as positions in m_items, so the list must show the items in the
// definition's order; a list sorted otherwise would give the wrong item.
const VEMO::VemoComboItem* SelectedItem(const VEMO::CZOVAVemoComboBox* element, const CComboBox& list) {
  return ItemAt(element, list.GetCurSel());
}

void SelectFoundItem(CComboBox& list, const VEMO::CZOVAVemoComboBox& element,
                     VEMO::CZOVAVemoComboBox::ItemList::const_iterator found) {
  if (found == element.m_items.end()) return;
  list.SetCurSel(static_cast<int>(found - element.m_items.begin()));
}

uint32_t MoscFrequencyAt(const VEMO::CZOVAVemoElement* category, int index) {
  const VEMO::VemoComboItem* item = ItemAt(FindComboBox(category, kMosc, kMoscList), index);
  return item ? static_cast<uint32_t>(VEMO::ItemDataToInt(*item)) : 0;
}

void SelectMosc(CComboBox& list, const VEMO::CZOVAVemoElement* category, const CLM4FClock& clock) {
  if (const VEMO::CZOVAVemoComboBox* mosc = FindComboBox(category, kMosc, kMoscList)) {
    SelectFoundItem(list, *mosc, mosc->FindItemByData(static_cast<int32_t>(clock.MOSC)));
  }
}

void StoreMosc(const CComboBox& list, const VEMO::CZOVAVemoElement* category, CLM4FClock& clock) {
  if (const VEMO::VemoComboItem* item = SelectedItem(FindComboBox(category, kMosc, kMoscList), list)) {
    clock.MOSC = static_cast<uint32_t>(VEMO::ItemDataToInt(*item));
  }
}

void ApplyRadioElements(const VEMO::CZOVAVemoElement& parameter, const RadioGroup& group) {
  for (const Radio& radio : group.radios) {
    const VEMO::CZOVAVemoElement* control = VEMO::GetChildElement(&parameter, radio.control);
    if (const VEMO::CZOVAVemoRadioButton* element = control ? control->AsRadioButton() : nullptr) {
      VEMO::ApplyButtonElement(*radio.button, *element);
    }
  }
}

void UncheckRadios(const RadioGroup& group) {
  for (const Radio& radio : group.radios) radio.button->SetCheck(BST_UNCHECKED);
}

// Sets checks but clears none, so UncheckRadios has to run first, or a radio from the previous
// values would stay checked.
void CheckRadiosOfValue(const VEMO::CZOVAVemoElement* category, const RadioGroup& group, const CLM4FClock& clock) {
  const VEMO::CZOVAVemoElement* parameter = FindParameter(category, group.symbol);
  for (const Radio& radio : group.radios) {
    const VEMO::CZOVAVemoRadioButton* element = RadioButtonOf(parameter, radio.control);
    if (element && VEMO::ElementValueToInt(*element) == clock.*group.field) radio.button->SetCheck(BST_CHECKED);
  }
}

void StoreRadioGroup(const VEMO::CZOVAVemoElement* category, const RadioGroup& group, CLM4FClock& clock) {
  bool anyElement = false;
  int32_t value = 0;
  const VEMO::CZOVAVemoElement* parameter = FindParameter(category, group.symbol);
  for (const Radio& radio : group.radios) {
    const VEMO::CZOVAVemoRadioButton* element = RadioButtonOf(parameter, radio.control);
    if (!element) continue;
    anyElement = true;
    // There is no break: with two checked radios the later one wins, whereas FirstChecked takes
    // the earlier one.
    if (IsChecked(*radio.button)) value = VEMO::ElementValueToInt(*element);
  }
  if (anyElement) clock.*group.field = value;
}

bool IsChecked(const CButton& button) { return button.GetCheck() == BST_CHECKED; }

const CButton* FirstChecked(std::initializer_list<const CButton*> buttons) {
  for (const CButton* button : buttons) {
    if (IsChecked(*button)) return button;
  }
  return nullptr;
}

uint32_t TruncateToLow32(double value) {
  // The range test must precede the cast, since converting a double outside the int64_t range is
  // undefined. Within it the low bits remain: 4294967301.0 gives 5, 66666666.7 gives 66666666 and
  // -1.0 gives 4294967295.
  if (!std::isfinite(value) || value >= kSigned64Limit || value < -kSigned64Limit) return 0;
  return static_cast<uint32_t>(static_cast<int64_t>(value));
}

double DivideOrZero(double dividend, double divisor) { return divisor == 0.0 ? 0.0 : dividend / divisor; }

// Casting a double beyond the float range is undefined, so the infinities are produced by hand;
// TruncateToLow32 later turns them into 0. NaN fails both comparisons and stays NaN through the
// cast.
float RoundToFloat(double value) {
  constexpr double kLargest = std::numeric_limits<float>::max();
  if (value > kLargest) return std::numeric_limits<float>::infinity();
  if (value < -kLargest) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

uint32_t ReadUnsignedText(const CWnd& window) {
  CString text;
  window.GetWindowText(text);
  return ParseUnsignedRadix(text.str(), 10);
}

void ShowFrequency(CWnd& window, uint32_t hertz) {
  // The longest value, 4294967295, has 10 digits. to_chars writes no terminator, so the end passed
  // to it leaves a byte for the one stored through the returned ptr.
  char digits[16];
  *std::to_chars(digits, digits + sizeof digits - 1, hertz).ptr = '\0';
  window.SetWindowText(digits);
}

void ShowRangeUpper(CZOVApDocument* document, const char* range, std::initializer_list<CWnd*> statics) {
  const CCpuLM4FSettings* settings = GetLM4FSettings(document);
  int32_t lower = 0;
  int32_t upper = 0;
  // Without a range the static's present text remains, and the forms then calculate with whatever
  // number it holds.
  if (!settings || !GetClockParamRange(*settings, range, lower, upper)) return;
  for (CWnd* window : statics) ShowFrequency(*window, static_cast<uint32_t>(upper));
}

void ShowInPlaceOf(CWnd& shown, CWnd& hidden) {
  hidden.ShowWindow(SW_HIDE);
  shown.ShowWindow(SW_SHOW);
}

}  // namespace GUI::ClockForm
