// CClockView: the clock tree of a TM4C123 chip drawn as a diagram: the
// oscillator source, the main oscillator's frequency, the PLL or its bypass,
// and the system divider. Every choice comes from the definition's "Clock"
// category, looked up at each use. The PLL values and the system clock are
// computed on every change and written into the configuration at once; the
// other fields at the store.
#pragma once

#include <tavwin/button.h>
#include <tavwin/combo_box.h>
#include <tavwin/static.h>

#include "forms/clock_form_support.h"
#include "forms/zovap_form_view.h"

class CCpuLM4FConfigs;

namespace VEMO {
class CZOVAVemoElement;
}

class CClockView : public GUI::CZOVApFormView {
  DECLARE_DYNCREATE(CClockView)
  DECLARE_MESSAGE_MAP()
 public:
  CClockView();

  void StoreControls() override;
  void LoadControls() override;
  void InitControls() override;
  void OnInitialUpdate() override;

  // The PLL output and the system clock from the controls as they stand;
  // writes PLLCFG_M, PLLCFG_N and SYSCLK into the configuration.
  void RecalcClock123();

 protected:
  void DoDataExchange(CDataExchange* dx) override;

  afx_msg void OnClockButtonClicked(UINT id);
  // The divider list of the chosen path is shown, then the clock recomputed.
  afx_msg void OnBypassClicked(UINT id);
  afx_msg void OnClockSelChange();

 private:
  CCpuLM4FConfigs* Configs() const;
  const VEMO::CZOVAVemoElement* ClockCategory() const;
  GUI::ClockForm::RadioGroup SourceGroup();
  GUI::ClockForm::RadioGroup BypassGroup();
  GUI::ClockForm::RadioGroup DividerGroup();

  void ApplyClockParameter(const CString& name, const VEMO::CZOVAVemoElement& parameter);
  void ShowDividerListOfPath();
  // The frequency of the checked oscillator source, 0 when none is.
  uint32_t SourceFrequency(const VEMO::CZOVAVemoElement* category) const;
  // Moves the hidden M and N lists to the MOSC selection, takes their values
  // into the configuration and shows them; answers the PLL output.
  float RecalcPll(const VEMO::CZOVAVemoElement* category, CCpuLM4FConfigs& configs, uint32_t source);
  uint32_t DividedClock(const VEMO::CZOVAVemoElement* category, uint32_t frequency) const;

  bool m_ready = false;
  CComboBox m_moscList;
  CButton m_sourceMosc;
  CButton m_sourcePiosc;
  CButton m_sourcePiosc4;
  CButton m_sourceLfiosc;
  CButton m_usePll;
  CButton m_bypass;
  CComboBox m_sysdivList;
  CComboBox m_sysdiv2List;
  CButton m_noDivider;
  CButton m_divider;
  CStatic m_sysclk;
  CStatic m_piosc;
  CStatic m_lfiosc;
  CStatic m_pllM;
  CStatic m_pllN1;
  CStatic m_pllOut;
  CComboBox m_mList;
  CComboBox m_nList;
  CComboBox m_unusedList;
};
