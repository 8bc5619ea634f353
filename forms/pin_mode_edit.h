// CPinModeEdit: the modal dialog of one GPIO pin's pad attributes: drive
// strength, open drain and slew-rate control, offered by the chip's
// "PinMode" definition. Slew-rate control can only be chosen with a drive
// strength above 7 mA; only OK takes the controls into the attribute word.
#pragma once

#include <cstdint>

#include <tavwin/button.h>
#include <tavwin/combo_box.h>

#include "forms/zovap_dialog.h"

namespace VEMO {
class CZOVAVemoElement;
}

class CPinModeEdit : public GUI::CZOVApDialog {
  DECLARE_DYNAMIC(CPinModeEdit)
  DECLARE_MESSAGE_MAP()
 public:
  explicit CPinModeEdit(CWnd* parent);

  // Drive-strength items and the definition's check states.
  void InitControls() override;
  // The attribute word to the controls.
  void LoadControls() override;
  // The controls to the attribute word: open drain bit 8, slew-rate control
  // bit 9 (only while its box is enabled), the selected drive strength in
  // the low byte (kept without a selection); bits 10-15 stay.
  void StoreControls() override;
  // Slew-rate control is offered for a drive strength above 7 mA.
  void UpdateControlStates() override;
  // Titled with the pin's name, then the definition and the attributes.
  BOOL OnInitDialog() override;

  // Set by the caller before DoModal; the attributes are read back after OK.
  int32_t m_portIndex = 0;
  int32_t m_pin = 0;
  uint16_t m_attributes = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  afx_msg void OnDriveStrengthSelChange();

 private:
  // The settings' "PinMode" category, or null.
  static const VEMO::CZOVAVemoElement* PinModeElement();
  void ApplyCheckBoxDefinition(const VEMO::CZOVAVemoElement* pinMode, const char* parameter, const char* control,
                               CButton& button);

  CButton m_openDrain;
  CButton m_slewRate;
  CComboBox m_driveStrength;
};

// Whether a drive-strength text names more than 7 mA: the first run of
// digits followed, after optional blanks, by "m" ("8mA", "12 mA"). A run too
// long for an integer counts as more; a text without one as not.
bool DriveStrengthAllowsSlewRate(const CString& text);
