/*
 * Edits one Ethernet channel, whose number picks both the configuration record and the definition
 * element. Two tables tie number edits and lists to record fields, and setting up, loading,
 * storing and enabling all run over them by index. The use flag is written to the record on the
 * click, while the tabled fields wait for StoreControls. The MII choice also governs the PHY
 * address, so the states are updated after each load, click or MII change.
 */
#include "forms/ether_view.h"

#include <iterator>

#include <tavwin/data_exchange.h>

#include "forms/definition_controls.h"
#include "forms/lm4f_form_data.h"
#include "forms/window_helpers.h"
#include "lm4f/cpu_lm4f_configs.h"
#include "lm4f/cpu_lm4f_document.h"
#include "lm4f/cpu_lm4f_settings.h"
#include "lm4f/ether_config.h"
#include "lm4f/ether_host_requests.h"
#include "model/zova_vemo_check_box.h"
#include "model/zova_vemo_combo_box.h"
#include "model/zova_vemo_ether.h"
#include "resources/dialog_templates.h"
#include "resources/resource_ids.h"

namespace {

// Index of the CFG_PHYID row in kNumberFields, and so of its edit and up-down; it must follow that
// row if the table is reordered.
constexpr int kPhyAddress = 1;
constexpr GUI::NumberField<EtherConfig> kNumberFields[] = {
    {IDC_ETHER_LEVEL, IDC_ETHER_LEVEL_SPIN, "CFG_INTLVL", "IDC_ED_INTLVL", &EtherConfig::INTLVL},
    {IDC_ETHER_PHY_ADDRESS, IDC_ETHER_PHY_ADDRESS_SPIN, "CFG_PHYID", "IDC_ED_PHYID", &EtherConfig::PHYID},
    {IDC_ETHER_TX_BUFFERS, IDC_ETHER_TX_BUFFERS_SPIN, "CFG_TXBUFFER", "IDC_ED_TX_BUFFER", &EtherConfig::TXBUFFER},
    {IDC_ETHER_RX_BUFFERS, IDC_ETHER_RX_BUFFERS_SPIN, "CFG_RXBUFFER", "IDC_ED_RX_BUFFER", &EtherConfig::RXBUFFER},
};

// Only the MII list carries its items' data: the PHY address rule reads it.
constexpr int kMii = 0;
// Each row shares its index with m_lists, so the CFG_MII row has to stay at kMii.
constexpr GUI::ListField<EtherConfig> kListFields[] = {
    {IDC_ETHER_MII, "CFG_MII", "IDC_CB_MII", &EtherConfig::MII},
    {IDC_ETHER_PHY_MODE, "CFG_PHYMODE", "IDC_CB_PHY_MODE", &EtherConfig::PHYMODE},
    {IDC_ETHER_FILTER_MODE, "CFG_FILTERMODE", "IDC_CB_FILTER_MODE", &EtherConfig::FILTERMODE},
    {IDC_ETHER_CHECKSUM, "CFG_CHECKSUM", "IDC_CB_CHECKSUM", &EtherConfig::CHECKSUM},
};

// The PHY address of the internal PHY, and the first one of any other.
constexpr const char* kInternalPhyAddress = "0";
constexpr const char* kExternalPhyAddress = "1";

}  // namespace

IMPLEMENT_DYNCREATE(CEtherView, GUI::CZOVApFormView)

BEGIN_MESSAGE_MAP(CEtherView, GUI::CZOVApFormView)
  ON_BN_CLICKED(IDC_ETHER_USE, &CEtherView::OnUseClicked)
  ON_CBN_SELCHANGE(IDC_ETHER_MII, &CEtherView::OnMiiSelChange)
END_MESSAGE_MAP()

CEtherView::CEtherView() : CZOVApFormView(IDD_ETHER_VIEW) {}

void CEtherView::DoDataExchange(CDataExchange* dx) {
  // Stops the build when a table and the header's control arrays differ in length, since the
  // shared index would then no longer fit.
  static_assert(std::size(kNumberFields) == kNumberCount && std::size(kListFields) == kListCount);
  CZOVApFormView::DoDataExchange(dx);
  DDX_Control(dx, IDC_ETHER_USE, m_use);
  DDX_Control(dx, IDC_ETHER_NUMBER, m_number);
  GUI::ExchangeNumberControls(dx, kNumberFields, m_numberEdits, m_numberSpins);
  GUI::ExchangeFieldControls(dx, kListFields, m_lists);
}

// Needs a non-null param, and has to run before the controls are set up or loaded, because the
// channel decides which record and element they use.
void CEtherView::SetFormParam(const GUI::FormParam* param) {
  CZOVApFormView::SetFormParam(param);
  m_channel = param->index;
}

void CEtherView::OnInitialUpdate() { InitialUpdateWithReadyFlag(m_ready); }

CCpuLM4FDocument* CEtherView::Document() const { return GUI::AsLM4FDocument(m_document); }

EtherConfig* CEtherView::Record() const {
  CCpuLM4FConfigs* configs = GUI::GetLM4FConfigs(m_document);
  return configs ? GUI::ChannelRecord(configs->m_ethers, m_channel) : nullptr;
}

// The channel number completes the element's name: channel 1 looks for "Ethernet1".
const VEMO::CZOVAVemoEther* CEtherView::EtherElement() const {
  const CCpuLM4FSettings* settings = GUI::GetLM4FSettings(m_document);
  if (!settings) return nullptr;
  return VEMO::GetChildElementOf<VEMO::CZOVAVemoEther>(&settings->m_etherSettings,
                                                       "Ethernet" + GUI::IntToDecimalString(m_channel));
}

void CEtherView::InitControls() {
  const VEMO::CZOVAVemoEther* ether = EtherElement();
  if (!ether) return;
  if (const auto* use = GUI::FindControlElement<VEMO::CZOVAVemoCheckBox>(ether, "CFG_ETHER_USE", "IDC_CHK_USE")) {
    VEMO::ApplyButtonElement(m_use, *use);
  } else {
    m_use.SetCheck(BST_UNCHECKED);
  }
  if (!ether->m_isrs.empty()) {
    // Only the first interrupt routine is shown; an element without routines leaves the number's
    // text alone.
    m_number.SetWindowText(GUI::IntToDecimalString(static_cast<int32_t>(ether->m_isrs.front().interrupt_number)));
  }
  GUI::ApplySpinBoxControls(ether, kNumberFields, m_numberSpins, m_numberEdits);
  for (int i = 0; i < kListCount; ++i) GUI::FillListField(m_lists[i], ether, kListFields[i], i == kMii);
}

void CEtherView::LoadControls() {
  const EtherConfig* record = Record();
  CCpuLM4FDocument* document = Document();
  if (!record || !document) return;
  m_use.SetCheck(record->use ? BST_CHECKED : BST_UNCHECKED);
  GUI::ShowNumberFields(*record, kNumberFields, m_numberEdits);
  const VEMO::CZOVAVemoEther* ether = EtherElement();
  for (int i = 0; i < kListCount; ++i) GUI::SelectListField(m_lists[i], ether, kListFields[i], *record);
  // Setting the check box from code does not call OnUseClicked, so the kernel objects are
  // registered for the loaded state here.
  RegisterEtherKernelObjects(*document, m_channel, record->use);
  // Has to follow the list selection, because the PHY rule reads the selected MII item. A record
  // with the internal PHY and PHYID 3 therefore shows 0, and the next store writes that 0.
  UpdateControlStates();
}

// The use flag is left out because OnUseClicked has already put it into the record. The buffer
// count is reported last, after the new buffer fields are in place.
void CEtherView::StoreControls() {
  CCpuLM4FDocument* document = Document();
  if (!document) return;
  if (EtherConfig* record = Record()) {
    GUI::StoreNumberFields(*record, kNumberFields, m_numberEdits);
    const VEMO::CZOVAVemoEther* ether = EtherElement();
    for (int i = 0; i < kListCount; ++i) GUI::StoreListField(m_lists[i], ether, kListFields[i], *record);
  }
  ReportNetBufferCount(*document);
}

bool CEtherView::InternalPhySelected() const {
  const CComboBox& mii = m_lists[kMii];
  const int selected = mii.GetCurSel();
  // Compares the item's data, not its position, so the definition may list the MII kinds in any
  // order. No selection counts as not internal.
  return selected >= 0 && static_cast<int32_t>(mii.GetItemData(selected)) == kMiiInternalPhy;
}

void CEtherView::EnableDependentControls(bool enable) {
  m_number.EnableWindow(enable);
  GUI::EnableNumberControls(m_numberEdits, m_numberSpins, enable);
  for (CComboBox& list : m_lists) list.EnableWindow(enable);
}

void CEtherView::UpdateControlStates() {
  // The general switch comes first and the PHY rule below second; the other way round, a checked
  // use box would enable the address again for the internal PHY.
  EnableDependentControls(m_use.GetCheck() == BST_CHECKED);
  // The use of channel 0 cannot be switched by the user, that of channel 1 can; for any other
  // channel the box keeps its state.
  if (m_channel == 0) {
    m_use.EnableWindow(FALSE);
  } else if (m_channel == 1) {
    m_use.EnableWindow(TRUE);
  }
  // The internal PHY sits at address 0; any other PHY keeps the address the
  // record or the user gave it.
  if (InternalPhySelected()) {
    m_numberEdits[kPhyAddress].SetWindowText(kInternalPhyAddress);
    m_numberEdits[kPhyAddress].EnableWindow(FALSE);
    m_numberSpins[kPhyAddress].EnableWindow(FALSE);
  }
}

void CEtherView::OnUseClicked() {
  const bool checked = m_use.GetCheck() == BST_CHECKED;
  if (CCpuLM4FDocument* document = Document()) RegisterEtherKernelObjects(*document, m_channel, checked);
  // Written at once because StoreControls does not touch this field.
  if (EtherConfig* record = Record()) record->use = checked;
  UpdateControlStates();
}

void CEtherView::OnMiiSelChange() {
  // Runs only for a choice made by the user, since selecting from code sends no such notification;
  // an external address of 3 in the record thus survives a load. For the internal PHY the address
  // is set by UpdateControlStates instead.
  if (m_lists[kMii].GetCurSel() >= 0 && !InternalPhySelected()) {
    m_numberEdits[kPhyAddress].SetWindowText(kExternalPhyAddress);
  }
  UpdateControlStates();
}
