/*
 * Calculates the system clock and the alternate clock of the TM4C129 form and writes them into the
 * configuration. RecalcClock129 gets the PLL's input and a row number from PllInput, lets
 * SelectPllItems move the PLL lists to that row, turns the items into a frequency in RecalcVco and
 * divides it in RecalcSystemClock; RecalcAlternateClock works apart from this chain. PllLists and
 * RadioGroups are the tables the other methods loop over. InitControls must come before
 * LoadControls, since rows are selected in lists it fills and oscillator frequencies are read from
 * statics it sets.
 */
#include "forms/clock_view_2.h"

#include <tavwin/data_exchange.h>

#include "core/text_helpers.h"
#include "forms/definition_controls.h"
#include "forms/lm4f_form_data.h"
#include "forms/window_helpers.h"
#include "lm4f/cpu_lm4f_configs.h"
#include "model/zova_vemo_combo_box.h"
#include "resources/dialog_templates.h"
#include "resources/resource_ids.h"

namespace {

using namespace GUI::ClockForm;

// The PLL lists' item used when PIOSC feeds the PLL.
constexpr int kPioscPllIndex = 6;
// MFRAC counts 1/1024 of the multiplier.
constexpr double kFractionStep = 0.0009765625;
constexpr uint32_t kPiosc48Divider = 3;

int32_t ReadSignedText(const CWnd& window) {
  CString text;
  window.GetWindowText(text);
  return ParseIntRadix(text.str(), 10);
}

}  // namespace

IMPLEMENT_DYNCREATE(CClockView_2, GUI::CZOVApFormView)

BEGIN_MESSAGE_MAP(CClockView_2, GUI::CZOVApFormView)
  ON_CBN_SELCHANGE(IDC_CLOCK2_MOSC, &CClockView_2::OnClockSelChange)
  ON_EN_CHANGE(IDC_CLOCK2_PSYSDIV, &CClockView_2::OnClockSelChange)
  ON_EN_CHANGE(IDC_CLOCK2_OSYSDIV, &CClockView_2::OnClockSelChange)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_CLOCK2_PLL_MOSC, IDC_CLOCK2_PLL_PIOSC, &CClockView_2::OnClockButtonClicked)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_CLOCK2_OSC_MOSC, IDC_CLOCK2_OSC_LFIOSC, &CClockView_2::OnClockButtonClicked)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_CLOCK2_ALTSRC_PIOSC, IDC_CLOCK2_ALTSRC_LFIOSC, &CClockView_2::OnClockButtonClicked)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_CLOCK2_USEPLL_ON, IDC_CLOCK2_USEPLL_OFF, &CClockView_2::OnClockButtonClicked)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_CLOCK2_VCO_480, IDC_CLOCK2_VCO_320, &CClockView_2::OnClockButtonClicked)
END_MESSAGE_MAP()

CClockView_2::CClockView_2() : CZOVApFormView(IDD_CLOCK_VIEW_2) {}

void CClockView_2::DoDataExchange(CDataExchange* dx) {
  CZOVApFormView::DoDataExchange(dx);
  DDX_Control(dx, IDC_CLOCK2_MOSC, m_moscList);
  DDX_Control(dx, IDC_CLOCK2_OSC_MOSC, m_oscMosc);
  DDX_Control(dx, IDC_CLOCK2_OSC_PIOSC, m_oscPiosc);
  DDX_Control(dx, IDC_CLOCK2_OSC_LFIOSC, m_oscLfiosc);
  DDX_Control(dx, IDC_CLOCK2_PLL_MOSC, m_pllMosc);
  DDX_Control(dx, IDC_CLOCK2_PLL_PIOSC, m_pllPiosc);
  DDX_Control(dx, IDC_CLOCK2_MDIV, m_mdiv);
  DDX_Control(dx, IDC_CLOCK2_NQ, m_nq);
  DDX_Control(dx, IDC_CLOCK2_MINT_LIST, m_mintList);
  DDX_Control(dx, IDC_CLOCK2_MFRAC_LIST, m_mfracList);
  DDX_Control(dx, IDC_CLOCK2_N_LIST, m_nList);
  DDX_Control(dx, IDC_CLOCK2_Q_LIST, m_qList);
  DDX_Control(dx, IDC_CLOCK2_MINT2_LIST, m_mint2List);
  DDX_Control(dx, IDC_CLOCK2_MFRAC2_LIST, m_mfrac2List);
  DDX_Control(dx, IDC_CLOCK2_N2_LIST, m_n2List);
  DDX_Control(dx, IDC_CLOCK2_Q2_LIST, m_q2List);
  DDX_Control(dx, IDC_CLOCK2_VCO_480, m_vco480);
  DDX_Control(dx, IDC_CLOCK2_VCO_320, m_vco320);
  DDX_Control(dx, IDC_CLOCK2_VCO, m_vco);
  DDX_Control(dx, IDC_CLOCK2_PSYSDIV, m_psysdiv);
  DDX_Control(dx, IDC_CLOCK2_PSYSDIV_SPIN, m_psysdivSpin);
  DDX_Control(dx, IDC_CLOCK2_OSYSDIV, m_osysdiv);
  DDX_Control(dx, IDC_CLOCK2_OSYSDIV_SPIN, m_osysdivSpin);
  DDX_Control(dx, IDC_CLOCK2_USEPLL_ON, m_usePllOn);
  DDX_Control(dx, IDC_CLOCK2_USEPLL_OFF, m_usePllOff);
  DDX_Control(dx, IDC_CLOCK2_SYSCLK, m_sysclk);
  DDX_Control(dx, IDC_CLOCK2_PIOSC, m_piosc);
  DDX_Control(dx, IDC_CLOCK2_LFIOSC, m_lfiosc);
  DDX_Control(dx, IDC_CLOCK2_ALT_PIOSC, m_altPiosc);
  DDX_Control(dx, IDC_CLOCK2_ALT_LFIOSC, m_altLfiosc);
  DDX_Control(dx, IDC_CLOCK2_ALT_PIOSC48, m_altPiosc48);
  DDX_Control(dx, IDC_CLOCK2_ALTSRC_PIOSC, m_altSourcePiosc);
  DDX_Control(dx, IDC_CLOCK2_ALTSRC_PIOSC48_3, m_altSourcePiosc48Third);
  DDX_Control(dx, IDC_CLOCK2_ALTSRC_PIOSC48, m_altSourcePiosc48);
  DDX_Control(dx, IDC_CLOCK2_ALTSRC_LFIOSC, m_altSourceLfiosc);
  DDX_Control(dx, IDC_CLOCK2_ALTCLK, m_altclk);
}

CCpuLM4FConfigs* CClockView_2::Configs() const { return GUI::GetLM4FConfigs(m_document); }

const VEMO::CZOVAVemoElement* CClockView_2::ClockCategory() const { return FindClockCategory(m_document); }

// The order is binding: SelectPllItems fills its array row by row, and RecalcVco picks an entry as
// set start plus value, with kMint or kMint2 as the start. Both halves must therefore list MINT,
// MFRAC, N and Q in the same order and agree with the PllValue numbering.
std::array<CClockView_2::PllList, CClockView_2::kPllValueCount> CClockView_2::PllLists() {
  return {{
      {"CFG_LM4F_MINT", "IDC_PLLCFG_MINT", &m_mintList, &CLM4FClock::MINT},
      {"CFG_LM4F_MFRAC", "IDC_PLLCFG_MFRAC", &m_mfracList, &CLM4FClock::MFRAC},
      {"CFG_LM4F_N", "IDC_PLLCFG_N", &m_nList, &CLM4FClock::N},
      {"CFG_LM4F_Q", "IDC_PLLCFG_Q", &m_qList, &CLM4FClock::Q},
      {"CFG_LM4F_MINT2", "IDC_PLLCFG_MINT2", &m_mint2List, &CLM4FClock::MINT2},
      {"CFG_LM4F_MFRAC2", "IDC_PLLCFG_MFRAC2", &m_mfrac2List, &CLM4FClock::MFRAC2},
      {"CFG_LM4F_N2", "IDC_PLLCFG_N2", &m_n2List, &CLM4FClock::N2},
      {"CFG_LM4F_Q2", "IDC_PLLCFG_Q2", &m_q2List, &CLM4FClock::Q2},
  }};
}

// These groups serve loading and storing; the calculations look at the buttons themselves through
// FirstChecked, so a button added here needs a branch there as well.
std::array<RadioGroup, 5> CClockView_2::RadioGroups() {
  return {{
      {"CFG_LM4F_RSC",
       {{"IDC_OSC_MOSC", &m_oscMosc}, {"IDC_OSC_PIOSC", &m_oscPiosc}, {"IDC_OSC_LFIOSC", &m_oscLfiosc}},
       &CLM4FClock::RSC},
      {"CFG_LM4F_PLLSRC", {{"IDC_PLL_MOSC", &m_pllMosc}, {"IDC_PLL_PIOSC", &m_pllPiosc}}, &CLM4FClock::PLLSRC},
      {"CFG_LM4F_USEPLL", {{"IDC_USEPLL_ON", &m_usePllOn}, {"IDC_USEPLL_OFF", &m_usePllOff}}, &CLM4FClock::USEPLL},
      {"CFG_LM4F_ALTCLK",
       {{"IDC_ALT_PIOSC", &m_altSourcePiosc},
        {"IDC_ALT_PIOSC48_3", &m_altSourcePiosc48Third},
        {"IDC_ALT_PIOSC48", &m_altSourcePiosc48},
        {"IDC_ALT_LFIOSC", &m_altSourceLfiosc}},
       &CLM4FClock::ALTCLK},
      {"CFG_LM4F_PLLVCO", {{"IDC_PLLVCO_48", &m_vco480}, {"IDC_PLLVCO_60", &m_vco320}}, &CLM4FClock::PLLVCO},
  }};
}

void CClockView_2::OnInitialUpdate() { InitialUpdateWithReadyFlag(m_ready); }

void CClockView_2::InitControls() {
  ForEachControlParameter(ClockCategory(), [this](const CString& name, const VEMO::CZOVAVemoElement& parameter) {
    ApplyClockParameter(name, parameter);
  });
  // PIOSC and LFIOSC have two statics: the system clock reads m_piosc and m_lfiosc, the alternate
  // clock m_altPiosc and m_altLfiosc, so both of a pair need the same text.
  ShowRangeUpper(m_document, "CFG_LM4F_CLKIO_RANGE", {&m_piosc, &m_altPiosc});
  ShowRangeUpper(m_document, "CFG_LM4F_CLKIO48_RANGE", {&m_altPiosc48});
  ShowRangeUpper(m_document, "CFG_LM4F_CLKHO_RANGE", {&m_lfiosc, &m_altLfiosc});
  UpdateControlStates();
}

void CClockView_2::ApplyClockParameter(const CString& name, const VEMO::CZOVAVemoElement& parameter) {
  if (name == kMosc) {
    FillListChild(parameter, kMoscList, m_moscList);
    return;
  }
  if (name == "CFG_LM4F_PSYSDIV") {
    GUI::ApplySpinBoxChild(parameter, "IDC_EDIT_PSYSDIV", m_psysdivSpin, m_psysdiv);
    return;
  }
  if (name == "CFG_LM4F_OSYSDIV") {
    GUI::ApplySpinBoxChild(parameter, "IDC_EDIT_OSYSDIV", m_osysdivSpin, m_osysdiv);
    return;
  }
  for (const PllList& pll : PllLists()) {
    if (name != pll.symbol) continue;
    FillListChild(parameter, pll.control, *pll.list);
    return;
  }
  for (const RadioGroup& group : RadioGroups()) {
    if (name == group.symbol) ApplyRadioElements(parameter, group);
  }
}

void CClockView_2::LoadControls() {
  const std::array<RadioGroup, 5> groups = RadioGroups();
  for (const RadioGroup& group : groups) UncheckRadios(group);
  CCpuLM4FConfigs* configs = Configs();
  const VEMO::CZOVAVemoElement* category = ClockCategory();
  if (configs) {
    // The divider texts recalculate at once, while no radio is checked yet;
    // the recalculation at the end sets the final state.
    SelectMosc(m_moscList, category, configs->m_clock);
    m_psysdiv.SetWindowText(GUI::IntToDecimalString(configs->m_clock.PSYSDIV));
    // A recalculation set off by the line above writes the PLL fields from row 0, but not OSYSDIV
    // or the radio groups' fields, so the values read from here on are still the loaded ones.
    m_osysdiv.SetWindowText(GUI::IntToDecimalString(configs->m_clock.OSYSDIV));
    for (const RadioGroup& group : groups) CheckRadiosOfValue(category, group, configs->m_clock);
  }
  UpdateControlStates();
  // The PLL fields are not loaded into their lists: this call derives the row from the PLL source
  // and overwrites the fields with that row's items.
  RecalcClock129();
}

void CClockView_2::RecalcClock129() {
  CCpuLM4FConfigs* configs = Configs();
  if (!configs) return;
  CLM4FClock& clock = configs->m_clock;
  const VEMO::CZOVAVemoElement* category = ClockCategory();
  int index = 0;
  const uint32_t input = PllInput(category, index);
  const PllItems items = SelectPllItems(category, clock, index);
  // Example with a VCO radio and the PLL path checked: 25000000 Hz with MINT 96, MFRAC 0, N 4 and
  // Q 0 gives 25000000 * 96 / 5 = 480000000, and a PSYSDIV of 4 makes SYSCLK 120000000.
  const uint32_t pllClock = RecalcVco(items, input);
  RecalcSystemClock(clock, pllClock, SystemOscillator(category));
  RecalcAlternateClock(clock);
}

// Answers the input frequency and, through index, the row of the PLL lists that goes with it. With
// MOSC checked but nothing selected, index is -1, which leaves the lists without a selection and
// the items null.
uint32_t CClockView_2::PllInput(const VEMO::CZOVAVemoElement* category, int& index) const {
  const CButton* source = FirstChecked({&m_pllMosc, &m_pllPiosc});
  if (source == &m_pllMosc) {
    index = m_moscList.GetCurSel();
    return MoscFrequencyAt(category, index);
  }
  if (source == &m_pllPiosc) {
    index = kPioscPllIndex;
    return ReadUnsignedText(m_piosc);
  }
  // Without a PLL source the lists still go to row 0 and the fields take its values, though the
  // input is 0.
  index = 0;
  return 0;
}

CClockView_2::PllItems CClockView_2::SelectPllItems(const VEMO::CZOVAVemoElement* category, CLM4FClock& clock,
                                                    int index) {
  // The empty braces make the entries null, which RecalcVco reads as 0 for a missing item.
  PllItems items{};
  size_t position = 0;
  for (const PllList& pll : PllLists()) {
    pll.list->SetCurSel(index);
    if (const VEMO::VemoComboItem* item = ItemAt(FindComboBox(category, pll.symbol, pll.control), index)) {
      clock.*pll.field = VEMO::ItemDataToInt(*item);
      items[position] = item;
    }
    // Counts rows without an item too, or the later items would land under the wrong value.
    ++position;
  }
  return items;
}

uint32_t CClockView_2::RecalcVco(const PllItems& items, uint32_t input) {
  const CButton* vco = FirstChecked({&m_vco480, &m_vco320});
  // With no VCO radio checked the input passes through unchanged and the three texts stay as they
  // were.
  if (!vco) return input;
  const size_t set = vco == &m_vco480 ? kMint : kMint2;
  const auto value = [&items, set](PllValue which) {
    const VEMO::VemoComboItem* item = items[set + which];
    return item ? static_cast<double>(VEMO::ItemDataToFloat(*item)) : 0.0;
  };
  // An MFRAC of 512 adds 0.5, so a MINT of 96 becomes 96.5.
  const double fraction = value(kMfrac) * kFractionStep;
  const float multiplier = RoundToFloat(value(kMint) + fraction);
  // Q and N are one below their divisors, so 0 means divide by 1; missing items give 1 as well,
  // not a zero divisor.
  const float dividers = RoundToFloat((value(kQ) + 1.0) * (value(kN) + 1.0));
  CString text;
  text.Format("%10.6lf", static_cast<double>(multiplier));
  m_mdiv.SetWindowText(text);
  text.Format("%10.6lf", static_cast<double>(dividers));
  m_nq.SetWindowText(text);
  const float frequency = RoundToFloat(
      DivideOrZero(static_cast<double>(input) * static_cast<double>(multiplier), static_cast<double>(dividers)));
  text.Format("%10.0lf", static_cast<double>(frequency));
  m_vco.SetWindowText(text);
  return TruncateToLow32(frequency);
}

// Has its own radios, independent of the PLL's source, and is evaluated even while the PLL path is
// checked; RecalcSystemClock then ignores the result.
uint32_t CClockView_2::SystemOscillator(const VEMO::CZOVAVemoElement* category) const {
  const CButton* oscillator = FirstChecked({&m_oscMosc, &m_oscPiosc, &m_oscLfiosc});
  if (oscillator == &m_oscMosc) return MoscFrequencyAt(category, m_moscList.GetCurSel());
  if (oscillator == &m_oscPiosc) return ReadUnsignedText(m_piosc);
  if (oscillator == &m_oscLfiosc) return ReadUnsignedText(m_lfiosc);
  return 0;
}

void CClockView_2::RecalcSystemClock(CLM4FClock& clock, uint32_t pllClock, uint32_t oscillator) {
  const CButton* path = FirstChecked({&m_usePllOn, &m_usePllOff});
  if (!path) return;
  const bool pll = path == &m_usePllOn;
  const auto divider = static_cast<uint32_t>(ReadSignedText(pll ? m_psysdiv : m_osysdiv));
  const uint32_t frequency = pll ? pllClock : oscillator;
  // The divider counts as typed, without the 1 added to N and Q. Integer division drops the
  // remainder, so 480000000 / 7 gives 68571428; dividing by 0 would be undefined, hence the 0 Hz.
  clock.SYSCLK = divider == 0 ? 0 : frequency / divider;
  ShowFrequency(m_sysclk, clock.SYSCLK);
}

// Sets the frequency in ALTCLK_V; the choice itself, ALTCLK, is written by StoreControls through
// the radio groups. With no radio checked the field and its text stay.
void CClockView_2::RecalcAlternateClock(CLM4FClock& clock) {
  const CButton* source =
      FirstChecked({&m_altSourcePiosc, &m_altSourcePiosc48Third, &m_altSourcePiosc48, &m_altSourceLfiosc});
  if (!source) return;
  uint32_t frequency = 0;
  if (source == &m_altSourcePiosc) {
    frequency = ReadUnsignedText(m_altPiosc);
  } else if (source == &m_altSourcePiosc48Third) {
    frequency = ReadUnsignedText(m_altPiosc48) / kPiosc48Divider;
  } else if (source == &m_altSourcePiosc48) {
    frequency = ReadUnsignedText(m_altPiosc48);
  } else {
    frequency = ReadUnsignedText(m_altLfiosc);
  }
  clock.ALTCLK_V = frequency;
  ShowFrequency(m_altclk, frequency);
}

void CClockView_2::StoreControls() {
  // Moves the PLL lists to the current row first, so the selections read below match the
  // frequencies just calculated.
  RecalcClock129();
  CCpuLM4FConfigs* configs = Configs();
  if (!configs) return;
  CLM4FClock& clock = configs->m_clock;
  const VEMO::CZOVAVemoElement* category = ClockCategory();
  StoreMosc(m_moscList, category, clock);
  for (const PllList& pll : PllLists()) {
    if (const VEMO::VemoComboItem* item = SelectedItem(FindComboBox(category, pll.symbol, pll.control), *pll.list)) {
      clock.*pll.field = VEMO::ItemDataToInt(*item);
    }
  }
  // The recalculation takes the dividers from the texts without saving them, so this is where the
  // two fields change.
  clock.PSYSDIV = ReadSignedText(m_psysdiv);
  clock.OSYSDIV = ReadSignedText(m_osysdiv);
  for (const RadioGroup& group : RadioGroups()) StoreRadioGroup(category, group, clock);
}

// Setting an edit's text by code also sends EN_CHANGE, so this can be called while the form is
// still being set up; m_ready holds the calculation back until then.
void CClockView_2::OnClockSelChange() {
  if (m_ready) RecalcClock129();
}

// Serves the five radio ranges alike, because the recalculation looks at the checked state of the
// buttons and not at the id.
void CClockView_2::OnClockButtonClicked(UINT) {
  if (m_ready) RecalcClock129();
}
