// CClockView_2: the clock tree of a TM4C129 chip drawn as a diagram: the PLL
// input and its VCO with two sets of multiplier and dividers, the system
// oscillator used without the PLL, the dividers PSYSDIV and OSYSDIV, and the
// alternate clock. Every choice comes from the definition's "Clock"
// category, looked up at each use. The eight PLL values, the system clock
// and the alternate clock are computed on every change once the form is
// ready and written into the configuration at once; the other fields at the
// store.
#pragma once

#include <array>

#include <tavwin/button.h>
#include <tavwin/combo_box.h>
#include <tavwin/edit.h>
#include <tavwin/spin_button_ctrl.h>
#include <tavwin/static.h>

#include "forms/clock_form_support.h"
#include "forms/zovap_form_view.h"

class CCpuLM4FConfigs;

namespace VEMO {
class CZOVAVemoElement;
}

class CClockView_2 : public GUI::CZOVApFormView {
  DECLARE_DYNCREATE(CClockView_2)
  DECLARE_MESSAGE_MAP()
 public:
  CClockView_2();

  void StoreControls() override;
  void LoadControls() override;
  void InitControls() override;
  void OnInitialUpdate() override;

  // The VCO, system and alternate clocks from the controls as they stand;
  // writes the eight PLL fields, SYSCLK and ALTCLK_V into the configuration.
  void RecalcClock129();

 protected:
  void DoDataExchange(CDataExchange* dx) override;

  // Both recalculate only once the form is ready.
  afx_msg void OnClockSelChange();
  afx_msg void OnClockButtonClicked(UINT id);

 private:
  // A hidden list of PLL values, indexed like the MOSC list (item 6: PIOSC).
  struct PllList {
    const char* symbol;
    const char* control;
    CComboBox* list;
    int32_t CLM4FClock::*field;
  };
  enum PllValue { kMint, kMfrac, kN, kQ, kMint2, kMfrac2, kN2, kQ2, kPllValueCount };
  // The selected item of each PLL list, null where the list has none.
  using PllItems = std::array<const VEMO::VemoComboItem*, kPllValueCount>;

  CCpuLM4FConfigs* Configs() const;
  const VEMO::CZOVAVemoElement* ClockCategory() const;
  std::array<PllList, kPllValueCount> PllLists();
  std::array<GUI::ClockForm::RadioGroup, 5> RadioGroups();

  void ApplyClockParameter(const CString& name, const VEMO::CZOVAVemoElement& parameter);
  // The PLL input frequency and the PLL lists' index of the PLL source.
  uint32_t PllInput(const VEMO::CZOVAVemoElement* category, int& index) const;
  // Selects the index in every PLL list and takes each item's value into
  // the configuration.
  PllItems SelectPllItems(const VEMO::CZOVAVemoElement* category, CLM4FClock& clock, int index);
  // The VCO of the chosen set, shown; the PLL input when no set is chosen.
  // Only the chosen set's items are read as numbers (0 without an item).
  uint32_t RecalcVco(const PllItems& items, uint32_t input);
  uint32_t SystemOscillator(const VEMO::CZOVAVemoElement* category) const;
  void RecalcSystemClock(CLM4FClock& clock, uint32_t pllClock, uint32_t oscillator);
  void RecalcAlternateClock(CLM4FClock& clock);

  bool m_ready = false;
  CComboBox m_moscList;
  CButton m_oscMosc;
  CButton m_oscPiosc;
  CButton m_oscLfiosc;
  CButton m_pllMosc;
  CButton m_pllPiosc;
  CStatic m_mdiv;
  CStatic m_nq;
  CComboBox m_mintList;
  CComboBox m_mfracList;
  CComboBox m_nList;
  CComboBox m_qList;
  CComboBox m_mint2List;
  CComboBox m_mfrac2List;
  CComboBox m_n2List;
  CComboBox m_q2List;
  CButton m_vco480;
  CButton m_vco320;
  CStatic m_vco;
  CEdit m_psysdiv;
  CSpinButtonCtrl m_psysdivSpin;
  CEdit m_osysdiv;
  CSpinButtonCtrl m_osysdivSpin;
  CButton m_usePllOn;
  CButton m_usePllOff;
  CStatic m_sysclk;
  CStatic m_piosc;
  CStatic m_lfiosc;
  CStatic m_altPiosc;
  CStatic m_altLfiosc;
  CStatic m_altPiosc48;
  CButton m_altSourcePiosc;
  CButton m_altSourcePiosc48Third;
  CButton m_altSourcePiosc48;
  CButton m_altSourceLfiosc;
  CStatic m_altclk;
};
