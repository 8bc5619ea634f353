/*
 * Turns the checked radios and list selections of the TM4C123 form into a system clock in Hz.
 * RecalcClock123 is the centre: SourceFrequency gives the oscillator, RecalcPll multiplies and
 * divides it, and DividedClock applies the system divider of the chosen path. Loading, storing and
 * the change handlers all go through it. InitControls has to come before LoadControls, because
 * rows are selected by position in lists it fills, and the internal oscillators' frequencies are
 * read from statics it sets. A missing configuration ends the calculation early, and a missing
 * list item counts as 0 in it.
 */
#include "forms/clock_view.h"

#include <tavwin/data_exchange.h>

#include "forms/lm4f_form_data.h"
#include "lm4f/cpu_lm4f_configs.h"
#include "model/zova_vemo_combo_box.h"
#include "resources/dialog_templates.h"
#include "resources/resource_ids.h"

namespace {

using namespace GUI::ClockForm;

// The first four strings name parameters of the category, the next four the list control inside
// the matching parameter. FindComboBox needs both halves of a pair, and the spelling must equal
// that of the definitions.
constexpr const char* kPllM = "CFG_LM4F_PLLCFG_M";
constexpr const char* kPllN = "CFG_LM4F_PLLCFG_N";
constexpr const char* kSysdiv = "CFG_LM4F_SYSDIV";
constexpr const char* kSysdiv2 = "CFG_LM4F_SYSDIV2";
constexpr const char* kPllMList = "IDC_CMB_PLLCFG_M";
constexpr const char* kPllNList = "IDC_CMB_PLLCFG_N";
constexpr const char* kSysdivList = "IDC_CMB_SYSDIV";
constexpr const char* kSysdiv2List = "IDC_CMB_SYSDIV2";

// A SYSDIV2 strictly between these divides the PLL path by 4.
constexpr float kQuarterDividerLow = 3.0f;
constexpr float kQuarterDividerHigh = 4.0f;

}  // namespace

// ON_CONTROL_RANGE below covers the whole span of ids between its two ends, so the radio ids of a
// range must stay consecutive in the resource header, with no unrelated button among them.
IMPLEMENT_DYNCREATE(CClockView, GUI::CZOVApFormView)

BEGIN_MESSAGE_MAP(CClockView, GUI::CZOVApFormView)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_CLOCK_SOURCE_MOSC, IDC_CLOCK_SOURCE_LFIOSC, &CClockView::OnClockButtonClicked)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_CLOCK_NO_DIVIDER, IDC_CLOCK_DIVIDER, &CClockView::OnClockButtonClicked)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_CLOCK_USE_PLL, IDC_CLOCK_BYPASS, &CClockView::OnBypassClicked)
  ON_CBN_SELCHANGE(IDC_CLOCK_MOSC, &CClockView::OnClockSelChange)
  ON_CBN_SELCHANGE(IDC_CLOCK_SYSDIV, &CClockView::OnClockSelChange)
  ON_CBN_SELCHANGE(IDC_CLOCK_SYSDIV2, &CClockView::OnClockSelChange)
END_MESSAGE_MAP()

CClockView::CClockView() : CZOVApFormView(IDD_CLOCK_VIEW) {}

void CClockView::DoDataExchange(CDataExchange* dx) {
  CZOVApFormView::DoDataExchange(dx);
  DDX_Control(dx, IDC_CLOCK_MOSC, m_moscList);
  DDX_Control(dx, IDC_CLOCK_SOURCE_MOSC, m_sourceMosc);
  DDX_Control(dx, IDC_CLOCK_SOURCE_PIOSC, m_sourcePiosc);
  DDX_Control(dx, IDC_CLOCK_SOURCE_PIOSC4, m_sourcePiosc4);
  DDX_Control(dx, IDC_CLOCK_SOURCE_LFIOSC, m_sourceLfiosc);
  DDX_Control(dx, IDC_CLOCK_USE_PLL, m_usePll);
  DDX_Control(dx, IDC_CLOCK_BYPASS, m_bypass);
  DDX_Control(dx, IDC_CLOCK_SYSDIV, m_sysdivList);
  DDX_Control(dx, IDC_CLOCK_SYSDIV2, m_sysdiv2List);
  DDX_Control(dx, IDC_CLOCK_NO_DIVIDER, m_noDivider);
  DDX_Control(dx, IDC_CLOCK_DIVIDER, m_divider);
  DDX_Control(dx, IDC_CLOCK_SYSCLK, m_sysclk);
  DDX_Control(dx, IDC_CLOCK_PIOSC, m_piosc);
  DDX_Control(dx, IDC_CLOCK_LFIOSC, m_lfiosc);
  DDX_Control(dx, IDC_CLOCK_PLL_M, m_pllM);
  DDX_Control(dx, IDC_CLOCK_PLL_N1, m_pllN1);
  DDX_Control(dx, IDC_CLOCK_PLL_OUT, m_pllOut);
  DDX_Control(dx, IDC_CLOCK_M_LIST, m_mList);
  DDX_Control(dx, IDC_CLOCK_N_LIST, m_nList);
  DDX_Control(dx, IDC_CLOCK_UNUSED_LIST, m_unusedList);
}

CCpuLM4FConfigs* CClockView::Configs() const { return GUI::GetLM4FConfigs(m_document); }

const VEMO::CZOVAVemoElement* CClockView::ClockCategory() const { return FindClockCategory(m_document); }

// Built anew on request, as it carries pointers to this view's buttons and must not outlive the
// view. What goes into RSC is the value of the definition's element, not the row in this table.
RadioGroup CClockView::SourceGroup() {
  return {"CFG_LM4F_RSC",
          {{"IDC_CLKMO", &m_sourceMosc},
           {"IDC_CLKIO", &m_sourcePiosc},
           {"IDC_CLKIO4", &m_sourcePiosc4},
           {"IDC_CLKHO", &m_sourceLfiosc}},
          &CLM4FClock::RSC};
}

RadioGroup CClockView::BypassGroup() {
  return {"CFG_LM4F_BYPASS", {{"IDC_CLKPLL", &m_usePll}, {"IDC_CLKOSC", &m_bypass}}, &CLM4FClock::BYPASS};
}

RadioGroup CClockView::DividerGroup() {
  return {"CFG_LM4F_USEDIV", {{"IDC_NOUSEDIV", &m_noDivider}, {"IDC_USEDIV", &m_divider}}, &CLM4FClock::USEDIV};
}

void CClockView::OnInitialUpdate() { InitialUpdateWithReadyFlag(m_ready); }

void CClockView::InitControls() {
  ForEachControlParameter(ClockCategory(), [this](const CString& name, const VEMO::CZOVAVemoElement& parameter) {
    ApplyClockParameter(name, parameter);
  });
  ShowRangeUpper(m_document, "CFG_LM4F_CLKIO_RANGE", {&m_piosc});
  ShowRangeUpper(m_document, "CFG_LM4F_CLKHO_RANGE", {&m_lfiosc});
  UpdateControlStates();
}

void CClockView::ApplyClockParameter(const CString& name, const VEMO::CZOVAVemoElement& parameter) {
  if (name == kMosc) {
    FillListChild(parameter, kMoscList, m_moscList);
  } else if (name == kPllM) {
    FillListChild(parameter, kPllMList, m_mList);
  } else if (name == kPllN) {
    FillListChild(parameter, kPllNList, m_nList);
  } else if (name == kSysdiv) {
    FillListChild(parameter, kSysdivList, m_sysdivList);
  } else if (name == kSysdiv2) {
    FillListChild(parameter, kSysdiv2List, m_sysdiv2List);
  } else {
    for (const RadioGroup& group : {SourceGroup(), BypassGroup(), DividerGroup()}) {
      if (name == group.symbol) ApplyRadioElements(parameter, group);
    }
  }
}

void CClockView::LoadControls() {
  const RadioGroup groups[] = {SourceGroup(), BypassGroup(), DividerGroup()};
  // Runs even without a configuration, so such a form shows no source, path or divider checked.
  for (const RadioGroup& group : groups) UncheckRadios(group);
  CCpuLM4FConfigs* configs = Configs();
  const VEMO::CZOVAVemoElement* category = ClockCategory();
  if (configs) {
    const CLM4FClock& clock = configs->m_clock;
    SelectMosc(m_moscList, category, clock);
    if (const VEMO::CZOVAVemoComboBox* sysdiv = FindComboBox(category, kSysdiv, kSysdivList)) {
      // StoreControls keeps the two dividers as their items' data strings, hence the search by
      // text, while MOSC is searched by number.
      SelectFoundItem(m_sysdivList, *sysdiv, sysdiv->FindItemByText(clock.SYSDIV));
    }
    if (const VEMO::CZOVAVemoComboBox* sysdiv2 = FindComboBox(category, kSysdiv2, kSysdiv2List)) {
      SelectFoundItem(m_sysdiv2List, *sysdiv2, sysdiv2->FindItemByText(clock.SYSDIV2));
    }
    for (const RadioGroup& group : groups) CheckRadiosOfValue(category, group, clock);
  }
  // Has to follow the checking of the radios, as it reads m_usePll. The recalculation at the end
  // writes PLL fields and SYSCLK, so loading alone can change the configuration.
  ShowDividerListOfPath();
  UpdateControlStates();
  RecalcClock123();
}

// With neither path radio checked the SYSDIV list is shown. DividedClock tests the same button, so
// the visible list is the one that counts.
void CClockView::ShowDividerListOfPath() {
  if (IsChecked(m_usePll)) {
    ShowInPlaceOf(m_sysdiv2List, m_sysdivList);
  } else {
    ShowInPlaceOf(m_sysdivList, m_sysdiv2List);
  }
}

void CClockView::RecalcClock123() {
  CCpuLM4FConfigs* configs = Configs();
  if (!configs) return;
  const VEMO::CZOVAVemoElement* category = ClockCategory();
  uint32_t frequency = SourceFrequency(category);
  // RecalcPll is called even while the PLL is bypassed, which keeps its texts and two fields in
  // step with the MOSC list. Example through the PLL: 16000000 Hz with multiplier 100 and N 3
  // gives 400000000, halved 200000000, and a divider of 2.5 leaves 80000000.
  float pllOutput = 0.0f;
  // The internal oscillator, too, takes the PLL values at the MOSC selection.
  if (IsChecked(m_sourceMosc) || IsChecked(m_sourcePiosc)) pllOutput = RecalcPll(category, *configs, frequency);
  // The PLL output is halved; from the other sources the PLL gives nothing.
  if (IsChecked(m_usePll)) frequency = TruncateToLow32(pllOutput) >> 1;
  const uint32_t sysclk = IsChecked(m_divider) ? DividedClock(category, frequency) : frequency;
  configs->m_clock.SYSCLK = sysclk;
  ShowFrequency(m_sysclk, sysclk);
}

uint32_t CClockView::SourceFrequency(const VEMO::CZOVAVemoElement* category) const {
  const CButton* source = FirstChecked({&m_sourceMosc, &m_sourcePiosc, &m_sourcePiosc4, &m_sourceLfiosc});
  if (source == &m_sourceMosc) return MoscFrequencyAt(category, m_moscList.GetCurSel());
  if (source == &m_sourcePiosc) return ReadUnsignedText(m_piosc);
  if (source == &m_sourcePiosc4) return ReadUnsignedText(m_piosc) >> 2;
  if (source == &m_sourceLfiosc) return ReadUnsignedText(m_lfiosc);
  return 0;
}

float CClockView::RecalcPll(const VEMO::CZOVAVemoElement* category, CCpuLM4FConfigs& configs, uint32_t source) {
  CLM4FClock& clock = configs.m_clock;
  const int selection = m_moscList.GetCurSel();
  // Row i of the M and N lists belongs to row i of the MOSC list, so the three must keep the same
  // order. Without a MOSC selection the -1 clears both.
  m_mList.SetCurSel(selection);
  m_nList.SetCurSel(selection);
  // A missing item leaves its 0 here: no multiplier makes the output 0, no N makes the divisor 1.
  // The field then keeps its former value, and that former PLLCFG_M is what the static shows.
  float multiplier = 0.0f;
  float divisor = 0.0f;
  if (const VEMO::VemoComboItem* item = ItemAt(FindComboBox(category, kPllM, kPllMList), selection)) {
    clock.PLLCFG_M = item->data;
    multiplier = VEMO::ItemDataToFloat(*item);
  }
  if (const VEMO::VemoComboItem* item = ItemAt(FindComboBox(category, kPllN, kPllNList), selection)) {
    clock.PLLCFG_N = static_cast<uint32_t>(VEMO::ItemDataToInt(*item));
    divisor = VEMO::ItemDataToFloat(*item);
  }
  m_pllM.SetWindowText(clock.PLLCFG_M);
  const double divisorPlusOne = static_cast<double>(divisor) + 1.0;
  CString text;
  text.Format("%7.0lf", divisorPlusOne);
  m_pllN1.SetWindowText(text);
  const float output =
      RoundToFloat(DivideOrZero(static_cast<double>(source) * static_cast<double>(multiplier), divisorPlusOne));
  text.Format("%10.0lf", static_cast<double>(output));
  m_pllOut.SetWindowText(text);
  return output;
}

uint32_t CClockView::DividedClock(const VEMO::CZOVAVemoElement* category, uint32_t frequency) const {
  const bool pll = IsChecked(m_usePll);
  const VEMO::VemoComboItem* item = pll ? SelectedItem(FindComboBox(category, kSysdiv2, kSysdiv2List), m_sysdiv2List)
                                        : SelectedItem(FindComboBox(category, kSysdiv, kSysdivList), m_sysdivList);
  // No selection counts as divider 0, for which DivideOrZero makes the clock 0.
  const float divider = item ? VEMO::ItemDataToFloat(*item) : 0.0f;
  // From 200000000 Hz a divider of 3.5 gives 50000000 here, not 57142857; exactly 3 takes the
  // plain division below and gives 66666666. Under 4 Hz the shift would give 0, so that case is
  // divided too.
  if (pll && divider > kQuarterDividerLow && divider < kQuarterDividerHigh && (frequency >> 2) != 0) {
    return frequency >> 2;
  }
  return TruncateToLow32(DivideOrZero(static_cast<double>(frequency), static_cast<double>(divider)));
}

void CClockView::StoreControls() {
  // Comes first because it moves the M and N lists to the MOSC row and sets SYSCLK; the selections
  // are read afterwards. With a source other than MOSC or PIOSC those two lists stay where they
  // were.
  RecalcClock123();
  CCpuLM4FConfigs* configs = Configs();
  if (!configs) return;
  CLM4FClock& clock = configs->m_clock;
  const VEMO::CZOVAVemoElement* category = ClockCategory();
  StoreMosc(m_moscList, category, clock);
  if (const VEMO::VemoComboItem* item = SelectedItem(FindComboBox(category, kPllM, kPllMList), m_mList)) {
    clock.PLLCFG_M = item->data;
  }
  if (const VEMO::VemoComboItem* item = SelectedItem(FindComboBox(category, kPllN, kPllNList), m_nList)) {
    clock.PLLCFG_N = static_cast<uint32_t>(VEMO::ItemDataToInt(*item));
  }
  // Both dividers, whichever list is shown.
  if (const VEMO::VemoComboItem* item = SelectedItem(FindComboBox(category, kSysdiv, kSysdivList), m_sysdivList)) {
    clock.SYSDIV = item->data;
  }
  if (const VEMO::VemoComboItem* item = SelectedItem(FindComboBox(category, kSysdiv2, kSysdiv2List), m_sysdiv2List)) {
    clock.SYSDIV2 = item->data;
  }
  for (const RadioGroup& group : {SourceGroup(), BypassGroup(), DividerGroup()}) {
    StoreRadioGroup(category, group, clock);
  }
}

// The id is not needed, since the recalculation reads the controls afresh.
void CClockView::OnClockButtonClicked(UINT) { RecalcClock123(); }

void CClockView::OnBypassClicked(UINT) {
  ShowDividerListOfPath();
  RecalcClock123();
}

void CClockView::OnClockSelChange() { RecalcClock123(); }
