// CMfsifView: the form of one UART channel. It shows the channel's fixed
// resources from its category "UART<n>" of the definitions (interrupt
// numbers, transmit and receive semaphores) and edits the channel's
// UartConfig: use, device id, interrupt level, buffer sizes, flow-control
// levels, FIFO and flow flags, pin relocation and baud-rate clock source.
// The category and each control element are looked up by name at each use.
// Switching the channel on or off lends its kernel objects to the host at
// once; the record changes only when the form is stored.
#pragma once

#include <cstdint>

#include <tavwin/button.h>
#include <tavwin/combo_box.h>
#include <tavwin/edit.h>
#include <tavwin/spin_button_ctrl.h>
#include <tavwin/static.h>

#include "forms/zovap_form_view.h"

struct UartConfig;

namespace VEMO {
class CZOVAVemoUart;
class CZOVAVemoCheckBox;
}  // namespace VEMO

class CMfsifView : public GUI::CZOVApFormView {
  DECLARE_DYNCREATE(CMfsifView)
  DECLARE_MESSAGE_MAP()
 public:
  CMfsifView();

  // The document and the channel.
  void SetFormParam(const GUI::FormParam* param) override;
  void StoreControls() override;
  void LoadControls() override;
  void InitControls() override;
  // The editable controls follow the use box; the definition may still lock some.
  void UpdateControlStates() override;
  void OnInitialUpdate() override;

  // Lends the host copies of the channel's semaphores and then of its
  // interrupt routines, each marked as used outside the kernel: added, or
  // removed when add is false.
  void RegisterUartKernelObjects(bool add);

 protected:
  void DoDataExchange(CDataExchange* dx) override;

  afx_msg void OnUseClicked();

 private:
  // The number edits with their up-downs, the flag check boxes and the
  // lists, each in the order of its table.
  static constexpr int kNumberCount = 5;
  static constexpr int kFlagCount = 3;
  static constexpr int kListCount = 2;

  // The channel's record, or null when the configuration has none.
  UartConfig* Record() const;
  // The channel's category "UART<n>", or null.
  const VEMO::CZOVAVemoUart* UartElement() const;
  // The category's check box element behind a flag; null when it has none.
  static const VEMO::CZOVAVemoCheckBox* FlagElement(const VEMO::CZOVAVemoUart* uart, int flag);
  // For a channel without a record: not in use, the definition's device id
  // (or DID_UART<n>) and its flags.
  void ShowUseDefaults(const VEMO::CZOVAVemoUart* uart);
  void ShowKernelResources(const VEMO::CZOVAVemoUart& uart);
  // The relocation list is offered only while the configuration has no
  // port records; its label goes with it.
  void ShowRelocation(bool shown);
  bool RelocationShown() const;
  // In use, a control keeps the enable flag of its element, when it has one.
  void ApplyDefinitionLocks(const VEMO::CZOVAVemoUart* uart);

  bool m_ready = false;
  int32_t m_channel = 0;
  CButton m_use;
  CEdit m_number;
  CEdit m_rxNumber;
  CEdit m_txSemaphore;
  CEdit m_rxSemaphore;
  CEdit m_deviceId;
  CEdit m_numberEdits[kNumberCount];
  CSpinButtonCtrl m_numberSpins[kNumberCount];
  CButton m_flags[kFlagCount];
  CEdit m_triggerLevel;
  CSpinButtonCtrl m_triggerLevelSpin;
  CComboBox m_lists[kListCount];
  CStatic m_relocationLabel;
  CStatic m_frame;
};
