/*
 * Builds the starting configuration of the core, clock, UART channels, Ethernet channels and ports
 * from a tree of settings elements. Each builder first puts initial values in its structure, then
 * finds its category by name and lets the Take helpers overwrite single fields. A helper writes
 * nothing when its control is missing or of another kind, so the initial values must be set before
 * the helpers run. Port defaults also depend on the application's current chip, whose fixed pins
 * are applied last. The remaining functions hand out copies of drivers, interrupt routines and
 * kernel objects attached to an element, or read a clock parameter's range.
 */
#include "lm4f/configuration_defaults.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "lm4f/chip_families.h"
#include "lm4f/cpu_lm4f_settings.h"
#include "model/zova_vemo_check_box.h"
#include "model/zova_vemo_combo_box.h"
#include "model/zova_vemo_ether.h"
#include "model/zova_vemo_radio_button.h"
#include "model/zova_vemo_range.h"
#include "model/zova_vemo_spin_box.h"
#include "model/zova_vemo_systick.h"
#include "model/zova_vemo_uart.h"
#include "model/zova_vemo_uart_common.h"

using VEMO::CZOVAVemoElement;

namespace {

// Port C's pins 0 to 3 (the debug interface): alternate function with pull-up
// and digital enable.
constexpr uint8_t kDebugPinMode = kPinAlternate | kPinPullUp | kPinDigitalEnable;

// The number is appended without an offset: prefix "UART" and channel 0 give "UART0".
CString ChannelName(const char* prefix, int32_t channel) { return CString(prefix + std::to_string(channel)); }

// The parameter of the category when it holds controls, else null.
const CZOVAVemoElement* ParameterWithControls(const CZOVAVemoElement* category, const char* symbol) {
  // The children decide how a parameter is read: with children its controls hold the choice,
  // without them its own value text does. For one symbol, at most one of this function and
  // ParameterWithoutControls returns an element.
  const CZOVAVemoElement* parameter = VEMO::GetChildElement(category, symbol);
  return parameter && parameter->AsParameter() && !parameter->m_children.empty() ? parameter : nullptr;
}

// The parameter of the category when it holds a value text, else null.
const CZOVAVemoElement* ParameterWithoutControls(const CZOVAVemoElement* category, const char* symbol) {
  const CZOVAVemoElement* parameter = VEMO::GetChildElement(category, symbol);
  return parameter && parameter->AsParameter() && parameter->m_children.empty() ? parameter : nullptr;
}

// When the parameter is missing or has no controls, null is passed on as the parent, so this
// relies on GetChildElement accepting a null parent.
const CZOVAVemoElement* Control(const CZOVAVemoElement* category, const char* symbol, const char* control) {
  return VEMO::GetChildElement(ParameterWithControls(category, symbol), control);
}

// Leaves the value alone when the control is null or not a spin box. Builders rely on this to keep
// their initial values, so a missing control needs no test at the call.
void TakeSpinPosition(const CZOVAVemoElement* control, int32_t& value) {
  if (const VEMO::CZOVAVemoSpinBox* spinBox = control ? control->AsSpinBox() : nullptr) value = spinBox->m_pos;
}

// The item at the combo box's selected index; null outside the item list.
const VEMO::VemoComboItem* SelectedItem(const CZOVAVemoElement* control) {
  // With three items, indexes 0 to 2 give an item, while -1 and 3 give null. The pointer leads
  // into the combo box's own list, so use it before the settings change.
  const VEMO::CZOVAVemoComboBox* comboBox = control ? control->AsComboBox() : nullptr;
  if (!comboBox || comboBox->m_selectedIndex < 0) return nullptr;
  const auto index = static_cast<size_t>(comboBox->m_selectedIndex);
  return index < comboBox->m_items.size() ? &comboBox->m_items[index] : nullptr;
}

template <typename Number>
void TakeSelectedNumber(const CZOVAVemoElement* control, Number& value) {
  if (const VEMO::VemoComboItem* item = SelectedItem(control)) value = static_cast<Number>(VEMO::ItemDataToInt(*item));
}

// Keeps the item's data as text, for fields that are stored as strings and not as numbers.
void TakeSelectedData(const CZOVAVemoElement* control, CString& value) {
  if (const VEMO::VemoComboItem* item = SelectedItem(control)) value = item->data;
}

const VEMO::CZOVAVemoCheckBox* CheckBox(const CZOVAVemoElement* control) {
  return control ? control->AsCheckBox() : nullptr;
}

// Copies the state both ways, so an unchecked box clears the flag. TakeCheckedValue differs in
// that an unchecked box changes nothing.
void TakeCheckState(const CZOVAVemoElement* control, bool& value) {
  if (const VEMO::CZOVAVemoCheckBox* checkBox = CheckBox(control)) value = checkBox->m_checked;
}

// A checked check box sets the flag from its data; an unchecked one leaves it.
void TakeCheckedValue(const CZOVAVemoElement* control, bool& value) {
  const VEMO::CZOVAVemoCheckBox* checkBox = CheckBox(control);
  // The flag follows the box's value, not its state: a checked box whose value converts to 0 sets
  // the flag to false.
  if (checkBox && checkBox->m_checked) value = VEMO::ElementValueToInt(*checkBox) != 0;
}

// The value of the last checked of the radio buttons, or the start value when
// none is; nothing when the parameter has no controls.
void TakeRadioChoice(const CZOVAVemoElement* category, const char* symbol, std::initializer_list<const char*> buttons,
                     int32_t start, int32_t& value) {
  const CZOVAVemoElement* parameter = ParameterWithControls(category, symbol);
  if (!parameter) return;
  // Once the parameter has controls, the start value replaces the field's earlier default even if
  // no button is checked. The loop does not stop at a checked button, so with two checked the
  // later name in the list wins.
  int32_t choice = start;
  for (const char* name : buttons) {
    const CZOVAVemoElement* control = VEMO::GetChildElement(parameter, name);
    const VEMO::CZOVAVemoRadioButton* radioButton = control ? control->AsRadioButton() : nullptr;
    if (radioButton && radioButton->m_checked) choice = static_cast<int32_t>(VEMO::ElementValueToUInt(*radioButton));
  }
  value = choice;
}

// Drops the higher bits: 0x1FF becomes 0xFF, and -1 becomes 255.
uint8_t LowByte(int32_t value) { return static_cast<uint8_t>(value & 0xFF); }

// The low byte of the selected item's number.
template <typename Number>
void TakeSelectedLowByte(const CZOVAVemoElement* control, Number& value) {
  // Assigns the whole field, so a 16-bit target loses its upper byte. Flag bits must therefore be
  // added after this call, not before.
  if (const VEMO::VemoComboItem* item = SelectedItem(control)) value = LowByte(VEMO::ItemDataToInt(*item));
}

// Changes just the given bit and keeps the others. With bit 0x10, a checked box turns 0x03 into
// 0x13, and an unchecked one turns 0x13 back into 0x03. The casts bring the promoted int results
// back to 16 bits.
void TakeCheckStateBit(const CZOVAVemoElement* control, uint16_t bit, uint16_t& value) {
  if (const VEMO::CZOVAVemoCheckBox* checkBox = CheckBox(control)) {
    value = checkBox->m_checked ? static_cast<uint16_t>(value | bit) : static_cast<uint16_t>(value & ~bit);
  }
}

// Pins that a chip family fixes: a range of pins of one port gets the
// function, and the debug pin mode when setMode is set.
struct FixedPins {
  // Both pin limits are inclusive, and lastPin must stay within the port's pin arrays, as
  // ApplyFixedPins does not check it.
  char letter;
  int firstPin;
  int lastPin;
  bool setMode;
  uint8_t function;
};

constexpr FixedPins kTm4c129FixedPins[] = {{'C', 0, 3, true, 1}};
// The rows do not overlap, so their order has no effect. Rows without setMode fix the function but
// leave the pin mode from the settings in place.
constexpr FixedPins kTm4c123FixedPins[] = {
    {'C', 0, 3, true, 1}, {'A', 0, 1, false, 1}, {'A', 2, 5, false, 2}, {'B', 2, 3, false, 3}};

// Must run after the pin selections are read, because it overwrites them. For port A and the
// TM4C123 table, pins 0 and 1 get function 1, pins 2 to 5 get function 2, and higher pins keep
// their selection. Attributes are not touched.
template <size_t N>
void ApplyFixedPins(PortConfig& port, const FixedPins (&table)[N]) {
  for (const FixedPins& fixed : table) {
    if (port.letter != fixed.letter) continue;
    for (int pin = fixed.firstPin; pin <= fixed.lastPin; ++pin) {
      if (fixed.setMode) port.mode[pin] = kDebugPinMode;
      port.function[pin] = fixed.function;
    }
  }
}

const VEMO::CZOVAVemoEther* EtherElement(const CCpuLM4FEtherSettings& settings, int32_t channel) {
  return VEMO::GetChildElementOf<VEMO::CZOVAVemoEther>(&settings, ChannelName("Ethernet", channel));
}

const VEMO::CZOVAVemoUart* UartElement(const CCpuLM4FSettings& settings, int32_t channel) {
  return VEMO::GetChildElementOf<VEMO::CZOVAVemoUart>(&settings, ChannelName("UART", channel));
}

// A copy of the element's member, or an empty one without the element.
template <typename Element, typename Member>
Member CopyOf(const Element* element, Member Element::*member) {
  // The member type is deduced from the member pointer, so the same function serves single drivers
  // and whole lists.
  return element ? element->*member : Member();
}

}  // namespace

namespace {

// Reads the tree anew at each call; MakeCoreDefaults is the caller that keeps the result. Without
// a "Core" category the core stays as constructed.
CPU::Ostrel::CZOVACpuCortexM CoreDefaultsOf(const CCpuLM4FSettings& settings) {
  CPU::Ostrel::CZOVACpuCortexM core;
  const CZOVAVemoElement* category = VEMO::GetChildElement(&settings, "Core");
  if (!category || !category->AsCategory()) return core;
  TakeSpinPosition(Control(category, "CFG_PREEMPTION", "IDC_ED_PREEMP_BIT"), core.preemption_bits);
  TakeCheckState(Control(category, "CFG_SLEEP_MODE", "IDC_CHK_SLEEP"), core.sleep_mode);
  // This parameter is read from its own value text, so it is skipped if it has controls.
  if (const CZOVAVemoElement* maxNumber = ParameterWithoutControls(category, "CFG_INTNOMAX")) {
    core.max_interrupt_number = static_cast<int32_t>(VEMO::ElementValueToUInt(*maxNumber));
  }
  // The tick timer is an element inside "Core" with parameters of its own. Its interrupt routine
  // and driver are copied even when the level control is missing.
  if (const auto* systick = VEMO::GetChildElementOf<VEMO::CZOVAVemoSystick>(category, "Systick")) {
    TakeSpinPosition(Control(systick, "CFG_SYSTICK_INTLVL", "IDC_ED_INTLVL"), core.systick_level);
    core.systick_isr.Copy(systick->m_isr);
    core.systick_driver.Copy(systick->m_driver);
  }
  return core;
}

}  // namespace

// A revision belongs to one read of one settings object, so the defaults
// made for it serve until the settings are read or cleared again.
const CPU::Ostrel::CZOVACpuCortexM& MakeCoreDefaults(const CCpuLM4FSettings& settings) {
  // The stored revision starts at 0 beside a default-constructed core, so settings whose revision
  // is 0 get that core without being read.
  static uint64_t madeForRevision = 0;
  static CPU::Ostrel::CZOVACpuCortexM core;
  if (madeForRevision != settings.GetRevision()) {
    // The core is replaced before the revision is noted, so an exception while reading leaves the
    // old revision and the next call reads again.
    core = CoreDefaultsOf(settings);
    madeForRevision = settings.GetRevision();
  }
  // There is one static core for all callers: a call with another revision overwrites what earlier
  // references show. Copy it to keep it.
  return core;
}

CLM4FClock MakeClockDefaults(const CCpuLM4FSettings& settings) {
  CLM4FClock clock;
  // Must come before the controls are read, since it supplies the values for whatever the tree
  // does not hold.
  SetClockDefaults(clock);
  const CZOVAVemoElement* category = VEMO::GetChildElement(&settings, "Clock");
  if (!category || !category->AsCategory()) return clock;
  TakeSelectedNumber(Control(category, "CFG_LM4F_MOSC", "IDC_CMB_MOSC"), clock.MOSC);
  TakeSelectedData(Control(category, "CFG_LM4F_PLLCFG_M", "IDC_CMB_PLLCFG_M"), clock.PLLCFG_M);
  TakeSelectedNumber(Control(category, "CFG_LM4F_PLLCFG_N", "IDC_CMB_PLLCFG_N"), clock.PLLCFG_N);
  // The number comes from the checked button's own value, not from its place in the list. If the
  // controls exist but none is checked, the 0 replaces what SetClockDefaults had set.
  TakeRadioChoice(category, "CFG_LM4F_RSC", {"IDC_CLKMO", "IDC_CLKIO", "IDC_CLKIO4", "IDC_CLKHO"}, 0, clock.RSC);
  TakeRadioChoice(category, "CFG_LM4F_BYPASS", {"IDC_CLKPLL", "IDC_CLKOSC"}, 0, clock.BYPASS);
  TakeRadioChoice(category, "CFG_LM4F_USEDIV", {"IDC_NOUSEDIV", "IDC_USEDIV"}, 0, clock.USEDIV);
  TakeSelectedData(Control(category, "CFG_LM4F_SYSDIV", "IDC_CMB_SYSDIV"), clock.SYSDIV);
  TakeSelectedData(Control(category, "CFG_LM4F_SYSDIV2", "IDC_CMB_SYSDIV2"), clock.SYSDIV2);
  return clock;
}

UartConfig MakeUartDefaults(int32_t channel, const CCpuLM4FSettings& settings) {
  UartConfig uart;
  InitUartConfig(uart);
  // The channel must exist on the chip as well as in the tree. With a count of 8, channels 0 to 7
  // go on; others keep the initial values even if the tree has an element for them.
  if (channel < 0 || channel >= CountPeripheral(settings, "uart")) return uart;
  const VEMO::CZOVAVemoUart* category = UartElement(settings, channel);
  if (!category) return uart;
  TakeSpinPosition(Control(category, "CFG_INTLVL", "IDC_ED_INTLVL"), uart.INTLVL);
  TakeSpinPosition(Control(category, "CFG_BUFSZ_TX", "IDC_ED_BUFSZ_TX"), uart.TXBUFSZ);
  TakeSpinPosition(Control(category, "CFG_BUFSZ_RX", "IDC_ED_BUFSZ_RX"), uart.RXBUFSZ);
  TakeSpinPosition(Control(category, "CFG_XOFF_LVL", "IDC_ED_XOFF_LVL"), uart.XOFF);
  TakeSpinPosition(Control(category, "CFG_XON_LVL", "IDC_ED_XON_LVL"), uart.XON);
  // An unchecked box keeps the value from InitUartConfig, here and for FIFO_RX and HARDFLOW.
  TakeCheckedValue(Control(category, "CFG_TXFIFO", "TX_FIFO"), uart.FIFO_TX);
  TakeCheckedValue(Control(category, "CFG_RXFIFO", "RX_FIFO"), uart.FIFO_RX);
  TakeSpinPosition(Control(category, "CFG_RXTRIGLVL", "IDC_ED_RX_TRIG_LVL"), uart.FIFO_RTRG);
  TakeSelectedNumber(Control(category, "CFG_RELOCATE", "IDC_CB_RELOCATE"), uart.RELOCATE);
  TakeCheckedValue(Control(category, "CFG_CTSRTS", "CTS_RTS"), uart.HARDFLOW);
  if (const CZOVAVemoElement* deviceId = ParameterWithoutControls(category, "CFG_DEVID")) {
    uart.deviceId = deviceId->m_value;
  }
  return uart;
}

// Resets the whole object first, so nothing from an earlier channel survives when it is loaded
// again.
void EtherConfig::LoadDefaults(const CCpuLM4FEtherSettings& settings, int32_t channel) {
  *this = InitEtherConfig();
  // Set after the reset, which would overwrite it, and before the lookup, so a channel without an
  // element still has its name.
  name = ChannelName("Ethernet", channel);
  // There is no check against a channel count here; a channel that is not in the tree ends at the
  // null test.
  const VEMO::CZOVAVemoEther* category = EtherElement(settings, channel);
  if (!category) return;
  TakeCheckState(Control(category, "CFG_ETHER_USE", "IDC_CHK_USE"), use);
  TakeSpinPosition(Control(category, "CFG_INTLVL", "IDC_ED_INTLVL"), INTLVL);
  TakeSpinPosition(Control(category, "CFG_PHYID", "IDC_ED_PHYID"), PHYID);
  TakeSelectedNumber(Control(category, "CFG_MII", "IDC_CB_MII"), MII);
  // Starts at 1, unlike the clock's choices: with the controls present and neither button checked,
  // PHYCLK becomes 1.
  TakeRadioChoice(category, "CFG_PHYCLK", {"IDC_RD_PHYCLK_INTNL", "IDC_RD_PHYCLK_EXT"}, 1, PHYCLK);
  TakeSelectedNumber(Control(category, "CFG_PHYMODE", "IDC_CB_PHY_MODE"), PHYMODE);
  TakeSelectedNumber(Control(category, "CFG_FILTERMODE", "IDC_CB_FILTER_MODE"), FILTERMODE);
  TakeSelectedNumber(Control(category, "CFG_CHECKSUM", "IDC_CB_CHECKSUM"), CHECKSUM);
  TakeSpinPosition(Control(category, "CFG_TXBUFFER", "IDC_ED_TX_BUFFER"), TXBUFFER);
  TakeSpinPosition(Control(category, "CFG_RXBUFFER", "IDC_ED_RX_BUFFER"), RXBUFFER);
}

EtherConfig MakeEtherDefaults(int32_t channel, const CCpuLM4FSettings& settings) {
  EtherConfig ether;
  ether.LoadDefaults(settings.m_etherSettings, channel);
  return ether;
}

PortConfig MakePortDefaults(int portIndex, const CCpuLM4FPortSettings& portSettings) {
  PortConfig port;
  // Index 0 gives 'A' and index 2 gives 'C'. ApplyFixedPins matches its rows by this letter.
  port.letter = static_cast<char>('A' + portIndex);
  // Lasts just for a port without an element; for the others the pin loop below writes the
  // attributes from the settings.
  std::fill(std::begin(port.attributes), std::end(port.attributes), kPinDrive2mA);
  const CZOVAVemoElement* portElement = FindPortElement(portSettings, portIndex);
  if (!portElement) return port;
  port.exists = true;

  // Direction, drive strength, open drain and slew rate come from one element of the port
  // settings, not from the port's own, so the pins of every port start with the same mode and
  // attributes.
  const CZOVAVemoElement* pinMode = GetPinModeElement(portSettings);
  uint8_t mode = 0;
  uint16_t attributes = 0;
  TakeSelectedLowByte(VEMO::GetGrandChildElement(pinMode, "CFG_PIN_DIR", "IDC_CMB_DIR"), mode);
  // Must precede the two check boxes, because it replaces the whole attributes value, including
  // their bits.
  TakeSelectedLowByte(VEMO::GetGrandChildElement(pinMode, "CFG_PIN_DSE", "IDC_CMB_DSE"), attributes);
  TakeCheckStateBit(VEMO::GetGrandChildElement(pinMode, "CFG_PIN_ODE", "IDC_CHK_ODE"), kPinOpenDrain, attributes);
  TakeCheckStateBit(VEMO::GetGrandChildElement(pinMode, "CFG_PIN_SLE", "IDC_CHK_SLE"), kPinSlewRateControl, attributes);

  for (int pin = 0; pin < kPinsPerPort; ++pin) {
    // The function is the one choice made per pin. For pin 3 the control is "IDC_CMB_MUX3", looked
    // up under the parameter named after that pin; if it is missing, the function keeps its
    // initial value.
    const CString symbol = "CFG_" + FormatPortName(portIndex, PortNameForm::kPinName, pin);
    const CString mux("IDC_CMB_MUX" + std::to_string(pin));
    TakeSelectedLowByte(VEMO::GetGrandChildElement(portElement, symbol, mux), port.function[pin]);
    port.mode[pin] = mode;
    port.attributes[pin] = attributes;
  }
  // The chip comes from the application object, not from the settings passed in. On both families
  // pin 2 of port C ends with function 1 and the debug mode, whatever was selected; chips of
  // neither family keep their selections.
  if (IsTm4c129()) {
    ApplyFixedPins(port, kTm4c129FixedPins);
  } else if (IsTm4c123()) {
    ApplyFixedPins(port, kTm4c123FixedPins);
  }
  return port;
}

// Like the Ethernet getters that follow, this needs no valid channel: an unknown one gives an
// empty result, which looks the same as an element with nothing attached.
CPU::CZOVADeviceDriver GetEtherDriver(const CCpuLM4FEtherSettings& settings, int32_t channel) {
  return CopyOf(EtherElement(settings, channel), &VEMO::CZOVAVemoEther::m_driver);
}

std::vector<Kernel::Ostrel::CZOVAIsr> GetEtherIsrs(const CCpuLM4FEtherSettings& settings, int32_t channel) {
  return CopyOf(EtherElement(settings, channel), &VEMO::CZOVAVemoEther::m_isrs);
}

std::vector<Kernel::Ostrel::CZOVATask> GetEtherTasks(const CCpuLM4FEtherSettings& settings, int32_t channel) {
  return CopyOf(EtherElement(settings, channel), &VEMO::CZOVAVemoEther::m_tasks);
}

std::vector<Kernel::Ostrel::CZOVAEventFlag> GetEtherEventFlags(const CCpuLM4FEtherSettings& settings, int32_t channel) {
  return CopyOf(EtherElement(settings, channel), &VEMO::CZOVAVemoEther::m_eventFlags);
}

std::vector<Kernel::Ostrel::CZOVAMailbox> GetEtherMailboxes(const CCpuLM4FEtherSettings& settings, int32_t channel) {
  return CopyOf(EtherElement(settings, channel), &VEMO::CZOVAVemoEther::m_mailboxes);
}

// One element serves the driver for the UARTs together, so no channel is asked for.
CPU::CZOVADeviceDriver GetUartCommonDriver(const CCpuLM4FSettings& settings) {
  return CopyOf(VEMO::GetChildElementOf<VEMO::CZOVAVemoUartCommon>(&settings, "UART-COMMON"),
                &VEMO::CZOVAVemoUartCommon::m_driver);
}

// Unlike MakeUartDefaults, this and GetUartSemaphores do not compare the channel with the chip's
// UART count, so what the tree holds decides.
std::vector<Kernel::Ostrel::CZOVAIsr> GetUartIsrs(const CCpuLM4FSettings& settings, int32_t channel) {
  return CopyOf(UartElement(settings, channel), &VEMO::CZOVAVemoUart::m_isrs);
}

std::vector<Kernel::Ostrel::CZOVASemaphore> GetUartSemaphores(const CCpuLM4FSettings& settings, int32_t channel) {
  return CopyOf(UartElement(settings, channel), &VEMO::CZOVAVemoUart::m_semaphores);
}

// On false the two limits are left as the caller had them, so test the result before using them.
// On true they are the stored limits, with no check that lower is below upper.
bool GetClockParamRange(const CCpuLM4FSettings& settings, const char* name, int32_t& lower, int32_t& upper) {
  const CZOVAVemoElement* element = VEMO::GetGrandChildElement(&settings, "Clock", name);
  const VEMO::CZOVAVemoRange* range = element ? element->AsRange() : nullptr;
  if (!range) return false;
  lower = range->m_lower;
  upper = range->m_upper;
  return true;
}
