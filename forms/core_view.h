// CCoreView: the form of the processor core: interrupt pre-emption bits,
// the handler of each system exception, SysTick use and level, and the sleep
// mode. Ranges and initial states come from the definition's "Core"
// category, looked up at each use; the values from the configuration's core
// model. The host is told of the SysTick routine whenever its use is loaded
// or toggled.
#pragma once

#include <vector>

#include <tavwin/button.h>
#include <tavwin/edit.h>
#include <tavwin/mfc_list_ctrl.h>
#include <tavwin/spin_button_ctrl.h>

#include "forms/zovap_form_view.h"
#include "model/zova_cpu_cortex_m.h"

class CCpuLM4FConfigs;

namespace VEMO {
class CZOVAVemoElement;
class CZOVAVemoCortexM;
class CZOVAVemoSystick;
}  // namespace VEMO

class CCoreView : public GUI::CZOVApFormView {
  DECLARE_DYNCREATE(CCoreView)
  DECLARE_MESSAGE_MAP()
 public:
  CCoreView();

  void StoreControls() override;
  void LoadControls() override;
  void InitControls() override;
  // The level edit and its up-down follow the SysTick check box.
  void UpdateControlStates() override;
  // The list's columns the first time, then the definition and the
  // configuration.
  void OnInitialUpdate() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

  // The host hears of the new use at once; the configuration at the next store.
  afx_msg void OnSysTickClicked();
  afx_msg void OnExceptionDblClk(NMHDR* header, LRESULT* result);

 private:
  using Exception = CPU::Ostrel::CZOVACpuCortexM::Exception;

  CCpuLM4FConfigs* Configs() const;
  // The settings' "Core" category, or null.
  const VEMO::CZOVAVemoCortexM* CoreElement() const;
  void InitExceptionListColumns();
  void ApplyCoreParameter(const CString& name, const VEMO::CZOVAVemoElement& parameter);
  void ApplySysTickElement(const VEMO::CZOVAVemoSystick& sysTick);
  void FillExceptionRows(const std::vector<Exception>& exceptions);
  // Opens the exception editor on the selected row; OK writes the record
  // into the configuration and shows the rows again.
  void EditSelectedException();

  bool m_columnsMade = false;
  CMFCListCtrl m_exceptionList;
  CEdit m_preemptionEdit;
  CSpinButtonCtrl m_preemptionSpin;
  CButton m_sysTickUse;
  CEdit m_sysTickNumber;
  CEdit m_sysTickLevel;
  CSpinButtonCtrl m_sysTickLevelSpin;
  CButton m_sleep;
};

// Marks the configuration's SysTick routine as used outside the kernel and
// lends it to the host: added when used, removed when not.
void NotifyHostSysTickUse(bool used);
