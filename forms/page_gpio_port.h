// CPageGPIOPort: one tab of the GPIO form, the eight pins of one port, a row
// per pin: mode, alternate function, initial output level and, through the
// pin-mode dialog, the pad attributes. A pin whose function the chip's
// definition disables is not shown. The page loads its port record whenever
// its tab becomes active and stores it whenever the tab is left or the form
// is stored; until its window exists it neither loads nor stores.
#pragma once

#include <cstdint>
#include <vector>

#include <tavwin/button.h>
#include <tavwin/combo_box.h>
#include <tavwin/static.h>

#include "forms/zovap_property_page.h"
#include "lm4f/port_config.h"

namespace VEMO {
class CZOVAVemoElement;
class CZOVAVemoComboBox;
}  // namespace VEMO

class CPageGPIOPort : public GUI::CZOVApPropertyPage {
  DECLARE_DYNAMIC(CPageGPIOPort)
  DECLARE_MESSAGE_MAP()
 public:
  // The port's index in the configuration's port list (0 for port A).
  explicit CPageGPIOPort(int32_t portIndex);

  // Pin names, mode and function items, which pins are shown, level 0 and
  // the definition's default attributes.
  void InitControls() override;
  // The port record to the shown pins.
  void LoadControls() override;
  // Every pin into the port record: a hidden pin as mode 0, function 0,
  // level 0, attributes 1.
  void StoreControls() override;
  // Shows the rows of the shown pins and enables what each pin's mode allows.
  void UpdateControlStates() override;

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;
  BOOL OnKillActive() override;

  int32_t GetPortIndex() const { return m_portIndex; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  afx_msg void OnPinComboSelChange(UINT id);
  // Opens the pin-mode dialog; OK changes the page's copy of the attributes.
  afx_msg void OnPinDetailClicked(UINT id);

 private:
  struct PinControls {
    CStatic label;
    CComboBox mode;
    CComboBox function;
    CButton detail;
    CButton level0;
    CButton level1;
    // The item data of the function list as its definition filled it; empty
    // while the list is not filled from one.
    std::vector<uint32_t> functionData;
  };

  PortConfig* PortRecord() const;
  // The settings' "PinMode" category and the port's own category, or null.
  static const VEMO::CZOVAVemoElement* PinModeElement();
  const VEMO::CZOVAVemoElement* PortElement() const;
  static uint16_t DefaultAttributes(const VEMO::CZOVAVemoElement* pinMode);
  void InitPin(int pin, const VEMO::CZOVAVemoComboBox* modeItems, const VEMO::CZOVAVemoElement* portElement,
               uint16_t attributes);
  void LoadPin(int pin, const PortConfig& record);
  void StorePin(int pin, PortConfig& record) const;
  void UpdatePinStates(int pin);
  void ShowPin(int pin, bool shown);

  int32_t m_portIndex;
  uint16_t m_attributes[kPinsPerPort] = {};
  bool m_shown[kPinsPerPort] = {};
  PinControls m_pins[kPinsPerPort];
  // The item data that every mode list holds, as for functionData.
  std::vector<uint32_t> m_modeData;
};
