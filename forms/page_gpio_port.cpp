/*
 * Edits the pins of one port as rows of controls and moves them to and from the port's record.
 * InitControls fills the lists from the chip definition and decides which pins are shown,
 * LoadControls selects what the record holds, and StoreControls writes the rows back. That order
 * matters, because loading looks values up in the item data recorded while filling and skips pins
 * not marked as shown. Attributes have no control in the row: they wait in m_attributes, which the
 * pin-mode dialog changes, until the next store. Every change of a mode or function selection
 * recomputes which controls are enabled.
 */
#include "forms/page_gpio_port.h"

#include <algorithm>
#include <optional>

#include <tavwin/data_exchange.h>

#include "core/module_resource.h"
#include "forms/lm4f_form_data.h"
#include "forms/pin_mode_edit.h"
#include "forms/window_helpers.h"
#include "lm4f/cpu_lm4f_configs.h"
#include "lm4f/cpu_lm4f_document.h"
#include "lm4f/cpu_lm4f_settings.h"
#include "model/zova_vemo_check_box.h"
#include "model/zova_vemo_combo_box.h"
#include "resources/dialog_templates.h"
#include "resources/resource_ids.h"

namespace {

// An alternate-function pin with digital enable and no pull resistor: where
// an analog function with a pull resistor is moved.
constexpr uint8_t kAnalogPinMode = kPinAlternate | kPinDigitalEnable;
// The low byte of an attribute word is the drive strength; the open-drain and slew-rate flags lie
// above it and must survive a change of drive.
constexpr uint16_t kDriveStrengthMask = 0x00FF;

// What a pin that is not shown stores.
constexpr uint16_t kHiddenPinAttributes = 1;

// The item data of the list's entry, from the data the page filled it with
// when there is such data.
DWORD_PTR EntryData(const CComboBox& list, const std::vector<uint32_t>& data, int index) {
  // The recorded data must stand in list order, since entry i of the list is answered by element
  // i. An index past its end falls back to asking the control.
  return static_cast<size_t>(index) < data.size() ? data[static_cast<size_t>(index)] : list.GetItemData(index);
}

// The low byte of the selected item's data; nothing without a selection.
std::optional<uint8_t> SelectedByte(const CComboBox& list, const std::vector<uint32_t>& data) {
  // GetCurSel answers a negative index when nothing is selected, and that must not reach EntryData
  // as an index.
  const int selected = list.GetCurSel();
  if (selected < 0) return std::nullopt;
  // Only the low byte counts, so item data 0x0103 would give 0x03.
  return static_cast<uint8_t>(EntryData(list, data, selected));
}

// FindComboItemByData over the data the page filled the list with, which
// spares a message per entry; the list itself answers without such data.
int FindEntryOfData(const CComboBox& list, const std::vector<uint32_t>& data, int32_t value) {
  // Both branches compare as signed 32-bit values, so item data 0xFFFFFFFF matches -1 either way.
  // With duplicates the first entry wins.
  if (data.empty()) return GUI::FindComboItemByData(list, value);
  const auto found =
      std::find_if(data.begin(), data.end(), [value](uint32_t each) { return static_cast<int32_t>(each) == value; });
  // The -1 for a missing value clears the selection when handed to SetCurSel, and the store then
  // keeps the byte already in the record.
  return found == data.end() ? -1 : static_cast<int>(found - data.begin());
}

// The mask drops the pull and other option bits first, so an input with a pull resistor still
// counts as an input.
bool IsInputOrOutput(uint8_t mode) {
  const uint8_t kind = mode & kPinKindMask;
  return kind == kPinInput || kind == kPinOutput;
}

// The operators promote to int, hence the cast back to 16 bits. Clearing 0x0100 in 0x0108 leaves
// 0x0008.
void SetBit(uint16_t& word, uint16_t bit, bool set) {
  word = static_cast<uint16_t>(set ? (word | bit) : (word & ~bit));
}

// Null covers a missing category, parameter or control as well as a control of another type, so
// callers need a single test.
const VEMO::CZOVAVemoComboBox* ComboBoxElement(const VEMO::CZOVAVemoElement* category, const char* parameter,
                                               const char* control) {
  const VEMO::CZOVAVemoElement* element = VEMO::GetGrandChildElement(category, parameter, control);
  return element ? element->AsComboBox() : nullptr;
}

// As ComboBoxElement, for check boxes.
const VEMO::CZOVAVemoCheckBox* CheckBoxElement(const VEMO::CZOVAVemoElement* category, const char* parameter,
                                               const char* control) {
  const VEMO::CZOVAVemoElement* element = VEMO::GetGrandChildElement(category, parameter, control);
  return element ? element->AsCheckBox() : nullptr;
}

// The settings are fetched anew on each call and can be null, so callers test the result instead
// of keeping it.
const CCpuLM4FPortSettings* PluginPortSettings() {
  const CCpuLM4FSettings* settings = GUI::GetLM4FSettings(GUI::GetPluginLM4FDocument());
  return settings ? &settings->m_portSettings : nullptr;
}

}  // namespace

IMPLEMENT_DYNAMIC(CPageGPIOPort, GUI::CZOVApPropertyPage)

BEGIN_MESSAGE_MAP(CPageGPIOPort, GUI::CZOVApPropertyPage)
  ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_PORT_PIN_MODE, IDC_PORT_PIN_MODE + kPinsPerPort - 1,
                   &CPageGPIOPort::OnPinComboSelChange)
  ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_PORT_PIN_FUNCTION, IDC_PORT_PIN_FUNCTION + kPinsPerPort - 1,
                   &CPageGPIOPort::OnPinComboSelChange)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_PORT_PIN_DETAIL, IDC_PORT_PIN_DETAIL + kPinsPerPort - 1,
                   &CPageGPIOPort::OnPinDetailClicked)
END_MESSAGE_MAP()

CPageGPIOPort::CPageGPIOPort(int32_t portIndex) : CZOVApPropertyPage(IDD_PAGE_GPIO_PORT), m_portIndex(portIndex) {}

// Control ids run in parallel with the pin number. The level buttons advance by two ids per pin,
// so pin 3 uses offset 6 from both IDC_PORT_PIN_LEVEL0 and IDC_PORT_PIN_LEVEL1.
void CPageGPIOPort::DoDataExchange(CDataExchange* dx) {
  CZOVApPropertyPage::DoDataExchange(dx);
  for (int pin = 0; pin < kPinsPerPort; ++pin) {
    PinControls& controls = m_pins[pin];
    DDX_Control(dx, IDC_PORT_PIN_LABEL + pin, controls.label);
    DDX_Control(dx, IDC_PORT_PIN_MODE + pin, controls.mode);
    DDX_Control(dx, IDC_PORT_PIN_FUNCTION + pin, controls.function);
    DDX_Control(dx, IDC_PORT_PIN_DETAIL + pin, controls.detail);
    DDX_Control(dx, IDC_PORT_PIN_LEVEL0 + 2 * pin, controls.level0);
    DDX_Control(dx, IDC_PORT_PIN_LEVEL1 + 2 * pin, controls.level1);
  }
}

// The controls have to be attached by the base class before InitControls can fill them, and
// LoadControls needs the filled lists and m_shown.
BOOL CPageGPIOPort::OnInitDialog() {
  CZOVApPropertyPage::OnInitDialog();
  InitControls();
  LoadControls();
  return TRUE;
}

// Reloading here drops whatever the rows showed before in favour of the record, which may have
// changed while another tab was active.
BOOL CPageGPIOPort::OnSetActive() {
  LoadControls();
  return CZOVApPropertyPage::OnSetActive();
}

// The rows are stored before the base class decides whether the page may be left, so the record is
// up to date even if it refuses.
BOOL CPageGPIOPort::OnKillActive() {
  StoreControls();
  return CZOVApPropertyPage::OnKillActive();
}

// Looked up on each use rather than cached; null when there is no document configuration, in which
// case loading and storing do nothing.
PortConfig* CPageGPIOPort::PortRecord() const {
  CCpuLM4FConfigs* configs = GUI::GetLM4FConfigs(GUI::GetPluginLM4FDocument());
  return configs ? configs->GetPortConfig(m_portIndex) : nullptr;
}

const VEMO::CZOVAVemoElement* CPageGPIOPort::PinModeElement() {
  const CCpuLM4FPortSettings* portSettings = PluginPortSettings();
  return portSettings ? GetPinModeElement(*portSettings) : nullptr;
}

const VEMO::CZOVAVemoElement* CPageGPIOPort::PortElement() const {
  const CCpuLM4FPortSettings* portSettings = PluginPortSettings();
  return portSettings ? FindPortElement(*portSettings, m_portIndex) : nullptr;
}

// Builds the word a pin starts with from the definition's preset controls. Parts the definition
// lacks stay 0. A selected drive item with data 8 and a checked open-drain box (bit 8) give
// 0x0108.
uint16_t CPageGPIOPort::DefaultAttributes(const VEMO::CZOVAVemoElement* pinMode) {
  uint16_t attributes = 0;
  if (const VEMO::CZOVAVemoComboBox* drive = ComboBoxElement(pinMode, "CFG_PIN_DSE", "IDC_CMB_DSE")) {
    const int32_t selected = drive->m_selectedIndex;
    // The definition's selected index may be negative or past the items, and then the drive
    // strength stays 0.
    if (selected >= 0 && static_cast<size_t>(selected) < drive->m_items.size()) {
      const int32_t data = VEMO::ItemDataToInt(drive->m_items[static_cast<size_t>(selected)]);
      // This assigns the whole word, so it has to come before the two flags are set.
      attributes = static_cast<uint16_t>(data & kDriveStrengthMask);
    }
  }
  if (const VEMO::CZOVAVemoCheckBox* openDrain = CheckBoxElement(pinMode, "CFG_PIN_ODE", "IDC_CHK_ODE")) {
    SetBit(attributes, kPinOpenDrain, openDrain->m_checked);
  }
  if (const VEMO::CZOVAVemoCheckBox* slewRate = CheckBoxElement(pinMode, "CFG_PIN_SLE", "IDC_CHK_SLE")) {
    SetBit(attributes, kPinSlewRateControl, slewRate->m_checked);
  }
  return attributes;
}

// The definition is looked up once and shared by all rows. Clearing m_modeData makes the first row
// record the mode items again, so a repeated call does not work with stale data.
void CPageGPIOPort::InitControls() {
  const VEMO::CZOVAVemoElement* pinMode = PinModeElement();
  const uint16_t defaults = DefaultAttributes(pinMode);
  const VEMO::CZOVAVemoComboBox* modeItems = ComboBoxElement(pinMode, "CFG_PIN_DIR", "IDC_CMB_DIR");
  const VEMO::CZOVAVemoElement* portElement = PortElement();
  m_modeData.clear();
  for (int pin = 0; pin < kPinsPerPort; ++pin) InitPin(pin, modeItems, portElement, defaults);
}

// Fills one row from the definition. The function list is found under keys made from the pin:
// "CFG_" plus the pin's name, and for pin 3 the control "IDC_CMB_MUX3". The level and attributes
// set here are only starting values, which LoadPin replaces for a shown pin.
void CPageGPIOPort::InitPin(int pin, const VEMO::CZOVAVemoComboBox* modeItems,
                            const VEMO::CZOVAVemoElement* portElement, uint16_t attributes) {
  PinControls& controls = m_pins[pin];
  const CString name = FormatPortName(m_portIndex, PortNameForm::kPinName, pin);
  controls.label.SetWindowText(name);
  // Every mode list holds the same items: the first fill records their data
  // and the others take it.
  if (modeItems && m_modeData.empty()) {
    VEMO::FillComboBox(controls.mode, *modeItems, true, &m_modeData);
  } else if (modeItems) {
    VEMO::FillComboBox(controls.mode, *modeItems, m_modeData);
  }
  // A pin starts hidden and becomes shown only if its function list exists and is enabled, so a
  // pin the definition does not mention stays hidden.
  m_shown[pin] = false;
  const CString parameter = "CFG_" + name;
  const CString control = "IDC_CMB_MUX" + GUI::IntToDecimalString(pin);
  if (const VEMO::CZOVAVemoComboBox* functions =
          ComboBoxElement(portElement, parameter.GetString(), control.GetString())) {
    VEMO::FillComboBox(controls.function, *functions, true, &controls.functionData);
    m_shown[pin] = functions->m_enable;
  } else {
    // Data left from an earlier fill would otherwise answer for a list that was not filled from
    // this definition.
    controls.functionData.clear();
  }
  controls.level0.SetCheck(BST_CHECKED);
  controls.level1.SetCheck(BST_UNCHECKED);
  m_attributes[pin] = attributes;
}

// Hidden pins are skipped, so their rows and m_attributes keep the starting values from InitPin.
// The control states come last because they depend on the selections just made.
void CPageGPIOPort::LoadControls() {
  if (!m_initialised) return;
  const PortConfig* record = PortRecord();
  if (!record) return;
  for (int pin = 0; pin < kPinsPerPort; ++pin) {
    if (m_shown[pin]) LoadPin(pin, *record);
  }
  UpdateControlStates();
}

// Each value is selected by the index of the item that holds it.
void CPageGPIOPort::LoadPin(int pin, const PortConfig& record) {
  PinControls& controls = m_pins[pin];
  controls.mode.SetCurSel(FindEntryOfData(controls.mode, m_modeData, record.mode[pin]));
  controls.function.SetCurSel(FindEntryOfData(controls.function, controls.functionData, record.function[pin]));
  // Any nonzero level byte shows as high, while StorePin writes back exactly 0 or 1.
  const bool high = record.level[pin] != 0;
  controls.level0.SetCheck(high ? BST_UNCHECKED : BST_CHECKED);
  controls.level1.SetCheck(high ? BST_CHECKED : BST_UNCHECKED);
  m_attributes[pin] = record.attributes[pin];
}

// The result is built in a copy and assigned in one step after all pins are done. Starting from
// the record's present content also gives StorePin the bytes it keeps where a list has no
// selection.
void CPageGPIOPort::StoreControls() {
  if (!m_initialised) return;
  PortConfig* record = PortRecord();
  if (!record) return;
  PortConfig stored = *record;  // its exists flag and letter stay
  for (int pin = 0; pin < kPinsPerPort; ++pin) {
    if (m_shown[pin]) {
      StorePin(pin, stored);
    } else {
      stored.mode[pin] = 0;
      stored.function[pin] = 0;
      stored.level[pin] = 0;
      stored.attributes[pin] = kHiddenPinAttributes;
    }
  }
  *record = stored;
}

// A list without a selection keeps the pin's byte. An input or output pin
// has no alternate function: it stores function 0, so that no analog or mux
// setting stays behind a disabled list.
void CPageGPIOPort::StorePin(int pin, PortConfig& record) const {
  const PinControls& controls = m_pins[pin];
  // The mode is settled first, because the function below depends on the mode being stored, not on
  // the one in the record.
  const uint8_t mode = SelectedByte(controls.mode, m_modeData).value_or(record.mode[pin]);
  record.function[pin] =
      IsInputOrOutput(mode) ? 0 : SelectedByte(controls.function, controls.functionData).value_or(record.function[pin]);
  record.mode[pin] = mode;
  // Only the level 1 button is read, so a pair with neither button checked stores 0.
  record.level[pin] = controls.level1.GetCheck() == BST_CHECKED ? 1 : 0;
  record.attributes[pin] = m_attributes[pin];
}

// Refreshes every row, whichever control changed. Hidden rows need no enabling, so only their
// visibility is set.
void CPageGPIOPort::UpdateControlStates() {
  if (!m_initialised) return;
  for (int pin = 0; pin < kPinsPerPort; ++pin) {
    ShowPin(pin, m_shown[pin]);
    if (m_shown[pin]) UpdatePinStates(pin);
  }
}

void CPageGPIOPort::ShowPin(int pin, bool shown) {
  PinControls& controls = m_pins[pin];
  const int command = shown ? SW_SHOWNORMAL : SW_HIDE;
  for (CWnd* control : {static_cast<CWnd*>(&controls.label), static_cast<CWnd*>(&controls.mode),
                        static_cast<CWnd*>(&controls.function), static_cast<CWnd*>(&controls.detail),
                        static_cast<CWnd*>(&controls.level0), static_cast<CWnd*>(&controls.level1)}) {
    control->ShowWindow(command);
  }
}

// No mode selection counts as an input, no function selection as function 0.
void CPageGPIOPort::UpdatePinStates(int pin) {
  PinControls& controls = m_pins[pin];
  const uint8_t mode = SelectedByte(controls.mode, m_modeData).value_or(kPinInput);
  const uint8_t kind = mode & kPinKindMask;
  if (kind == kPinInput || kind == kPinOutput) {
    const BOOL output = kind == kPinOutput;
    controls.function.EnableWindow(FALSE);
    controls.detail.EnableWindow(output);
    controls.level0.EnableWindow(output);
    controls.level1.EnableWindow(output);
    return;
  }
  // The function is read only on this path, since input and output pins store 0 whatever their
  // disabled list still shows.
  const uint8_t function = SelectedByte(controls.function, controls.functionData).value_or(0);
  controls.function.EnableWindow(TRUE);
  controls.detail.EnableWindow((function & kPinMuxMask) != 0);
  controls.level0.EnableWindow(FALSE);
  controls.level1.EnableWindow(FALSE);
  // An analog pin takes no pull resistor.
  if (IsAnalogFunction(function) && (mode & kPinPullMask) != 0) {
    // Setting the selection from code sends no CBN_SELCHANGE, so this does not call back into the
    // handler. The new mode has no pull bits, so the next pass leaves it alone.
    controls.mode.SetCurSel(FindEntryOfData(controls.mode, m_modeData, kAnalogPinMode));
  }
}

// Serves both the mode and the function lists of all pins; the control id is not needed because
// the whole page is refreshed.
void CPageGPIOPort::OnPinComboSelChange(UINT) { UpdateControlStates(); }

// The pin number is the distance of the button's id from the first detail button. The dialog works
// on its own copy of the attributes, so leaving it without OK changes nothing.
void CPageGPIOPort::OnPinDetailClicked(UINT id) {
  const int pin = static_cast<int>(id) - IDC_PORT_PIN_DETAIL;
  if (pin < 0 || pin >= kPinsPerPort) return;
  CPinModeEdit dialog(this);
  dialog.m_portIndex = m_portIndex;
  dialog.m_pin = pin;
  dialog.m_attributes = m_attributes[pin];
  INT_PTR ended = IDCANCEL;
  {
    // The braces limit this object to the modal run; it is gone before the result is used.
    CZOVApStaticModuleResource resources;
    ended = dialog.DoModal();
  }
  // Only the page's copy changes here; the port record receives it with the next StoreControls.
  if (ended == IDOK) m_attributes[pin] = dialog.m_attributes;
}
