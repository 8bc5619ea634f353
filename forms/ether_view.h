// CEtherView: the form of one Ethernet channel, shown while the host offers
// its TCP/IP stack. It edits the channel's EtherConfig (use, interrupt
// level, PHY address, MII, PHY, filter and checksum modes, buffer counts)
// with the choices and ranges of the channel's category "Ethernet<n>" of the
// Ethernet settings, looked up by name at each use. The use box changes the
// record and the host's kernel objects at once; storing the form also tells
// the host the total of the receive buffers.
#pragma once

#include <cstdint>

#include <tavwin/button.h>
#include <tavwin/combo_box.h>
#include <tavwin/edit.h>
#include <tavwin/spin_button_ctrl.h>

#include "forms/zovap_form_view.h"

struct EtherConfig;
class CCpuLM4FDocument;

namespace VEMO {
class CZOVAVemoEther;
}  // namespace VEMO

class CEtherView : public GUI::CZOVApFormView {
  DECLARE_DYNCREATE(CEtherView)
  DECLARE_MESSAGE_MAP()
 public:
  CEtherView();

  // The document and the channel.
  void SetFormParam(const GUI::FormParam* param) override;
  void StoreControls() override;
  void LoadControls() override;
  void InitControls() override;
  // The dependent controls follow the use box; the internal PHY fixes the
  // PHY address at 0. Channel 0's use box is locked, channel 1's free.
  void UpdateControlStates() override;
  void OnInitialUpdate() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

  afx_msg void OnUseClicked();
  // A PHY other than the internal one starts at address 1.
  afx_msg void OnMiiSelChange();

 private:
  // The number edits with their up-downs, and the mode lists, each in the
  // order of its table.
  static constexpr int kNumberCount = 4;
  static constexpr int kListCount = 4;

  CCpuLM4FDocument* Document() const;
  // The channel's record, or null when the configuration has none.
  EtherConfig* Record() const;
  // The channel's category "Ethernet<n>", or null.
  const VEMO::CZOVAVemoEther* EtherElement() const;
  // Whether the MII list has the internal PHY selected.
  bool InternalPhySelected() const;
  void EnableDependentControls(bool enable);

  bool m_ready = false;
  int32_t m_channel = 0;
  CButton m_use;
  CEdit m_number;
  CEdit m_numberEdits[kNumberCount];
  CSpinButtonCtrl m_numberSpins[kNumberCount];
  CComboBox m_lists[kListCount];
};
