/*
 * Ties the controls of one UART channel to its UartConfig through three tables, whose rows pair
 * control ids with definition names and a record member, so most loading, storing and locking is a
 * loop over a table. InitControls prepares the controls from the definitions, LoadControls then
 * puts the record's values on top, and StoreControls reads them back. Enable states are computed
 * from the check boxes rather than the record, so UpdateControlStates must run after the boxes are
 * set. Loading also reaches outside the form: it sends the channel's kernel objects to the host.
 */
#include "forms/mfsif_view.h"

#include <iterator>
#include <vector>

#include <tavwin/data_exchange.h>

#include "core/zovap_app.h"
#include "forms/definition_controls.h"
#include "forms/lm4f_form_data.h"
#include "forms/window_helpers.h"
#include "lm4f/configuration_defaults.h"
#include "lm4f/cpu_lm4f_configs.h"
#include "lm4f/cpu_lm4f_settings.h"
#include "model/zova_vemo_check_box.h"
#include "model/zova_vemo_combo_box.h"
#include "model/zova_vemo_uart.h"
#include "resources/dialog_templates.h"
#include "resources/resource_ids.h"

namespace {

// Row i belongs to m_numberEdits[i] and m_numberSpins[i]; the member pointer says which UartConfig
// field the edit loads and stores. A new row also needs kNumberCount raised, or the assertion in
// DoDataExchange stops the build.
constexpr GUI::NumberField<UartConfig> kNumberFields[] = {
    {IDC_MFSIF_LEVEL, IDC_MFSIF_LEVEL_SPIN, "CFG_INTLVL", "IDC_ED_INTLVL", &UartConfig::INTLVL},
    {IDC_MFSIF_TX_BUFFER, IDC_MFSIF_TX_BUFFER_SPIN, "CFG_BUFSZ_TX", "IDC_ED_BUFSZ_TX", &UartConfig::TXBUFSZ},
    {IDC_MFSIF_RX_BUFFER, IDC_MFSIF_RX_BUFFER_SPIN, "CFG_BUFSZ_RX", "IDC_ED_BUFSZ_RX", &UartConfig::RXBUFSZ},
    {IDC_MFSIF_XOFF, IDC_MFSIF_XOFF_SPIN, "CFG_XOFF_LVL", "IDC_ED_XOFF_LVL", &UartConfig::XOFF},
    {IDC_MFSIF_XON, IDC_MFSIF_XON_SPIN, "CFG_XON_LVL", "IDC_ED_XON_LVL", &UartConfig::XON},
};

// Index of the receive FIFO row in kFlagFields; moving that row without changing this constant
// would make another box gate the trigger level.
constexpr int kRxFifo = 1;
constexpr GUI::FlagField<UartConfig> kFlagFields[] = {
    {IDC_MFSIF_TX_FIFO, "CFG_TXFIFO", "TX_FIFO", &UartConfig::FIFO_TX},
    {IDC_MFSIF_RX_FIFO, "CFG_RXFIFO", "RX_FIFO", &UartConfig::FIFO_RX},
    {IDC_MFSIF_HARD_FLOW, "CFG_CTSRTS", "CTS_RTS", &UartConfig::HARDFLOW},
};

// Index of the relocation row in kListFields, used to hide that list and to skip it when storing;
// it must follow the row.
constexpr int kRelocation = 0;
constexpr GUI::ListField<UartConfig> kListFields[] = {
    {IDC_MFSIF_RELOCATE, "CFG_RELOCATE", "IDC_CB_RELOCATE", &UartConfig::RELOCATE},
    {IDC_MFSIF_CLOCK_SOURCE, "CFG_CLKSRC", "IDC_CB_CLKSRC", &UartConfig::CLKSRC},
};

// Kept apart from kNumberFields, whose controls follow the use box alone; the trigger level also
// depends on the receive FIFO box.
constexpr const char* kTriggerParameter = "CFG_RXTRIGLVL";
constexpr const char* kTriggerControl = "IDC_ED_RX_TRIG_LVL";

// Each copy is marked as used outside the kernel and lent for its message only.
template <typename Object>
void LendKernelObjects(CZOVApApp& app, UINT message, std::vector<Object> objects) {
  for (Object& object : objects) {
    object.externaluse = true;
    // The kind tells the host what the LPARAM address points to, so both must come from the same
    // Object. The address is valid only until the vector is destroyed on return.
    app.SendToHost(message, Object::kKind, reinterpret_cast<LPARAM>(&object));
  }
}

}  // namespace

IMPLEMENT_DYNCREATE(CMfsifView, GUI::CZOVApFormView)

BEGIN_MESSAGE_MAP(CMfsifView, GUI::CZOVApFormView)
  ON_BN_CLICKED(IDC_MFSIF_USE, &CMfsifView::OnUseClicked)
  ON_BN_CLICKED(IDC_MFSIF_RX_FIFO, &CMfsifView::OnControlStateChange)
END_MESSAGE_MAP()

CMfsifView::CMfsifView() : CZOVApFormView(IDD_MFSIF_VIEW) {}

void CMfsifView::DoDataExchange(CDataExchange* dx) {
  // Checked inside a member because the counts are private to the class while the tables are local
  // to this source.
  static_assert(std::size(kNumberFields) == kNumberCount && std::size(kFlagFields) == kFlagCount &&
                std::size(kListFields) == kListCount);
  CZOVApFormView::DoDataExchange(dx);
  DDX_Control(dx, IDC_MFSIF_USE, m_use);
  DDX_Control(dx, IDC_MFSIF_NUMBER, m_number);
  DDX_Control(dx, IDC_MFSIF_RX_NUMBER, m_rxNumber);
  DDX_Control(dx, IDC_MFSIF_TX_SEMAPHORE, m_txSemaphore);
  DDX_Control(dx, IDC_MFSIF_RX_SEMAPHORE, m_rxSemaphore);
  DDX_Control(dx, IDC_MFSIF_DEVICE_ID, m_deviceId);
  GUI::ExchangeNumberControls(dx, kNumberFields, m_numberEdits, m_numberSpins);
  GUI::ExchangeFieldControls(dx, kFlagFields, m_flags);
  DDX_Control(dx, IDC_MFSIF_RX_TRIGGER, m_triggerLevel);
  DDX_Control(dx, IDC_MFSIF_RX_TRIGGER_SPIN, m_triggerLevelSpin);
  GUI::ExchangeFieldControls(dx, kListFields, m_lists);
  DDX_Control(dx, IDC_MFSIF_RELOCATE_LABEL, m_relocationLabel);
  DDX_Control(dx, IDC_MFSIF_FRAME, m_frame);
}

void CMfsifView::SetFormParam(const GUI::FormParam* param) {
  CZOVApFormView::SetFormParam(param);
  m_channel = param->index;
}

void CMfsifView::OnInitialUpdate() { InitialUpdateWithReadyFlag(m_ready); }

// Points into the m_uarts vector, so callers fetch it anew instead of keeping it: a vector that
// grows may move its elements.
UartConfig* CMfsifView::Record() const {
  CCpuLM4FConfigs* configs = GUI::GetLM4FConfigs(m_document);
  return configs ? GUI::ChannelRecord(configs->m_uarts, m_channel) : nullptr;
}

const VEMO::CZOVAVemoUart* CMfsifView::UartElement() const {
  return VEMO::GetChildElementOf<VEMO::CZOVAVemoUart>(GUI::GetLM4FSettings(m_document),
                                                      "UART" + GUI::IntToDecimalString(m_channel));
}

const VEMO::CZOVAVemoCheckBox* CMfsifView::FlagElement(const VEMO::CZOVAVemoUart* uart, int flag) {
  return GUI::FindFieldElement<VEMO::CZOVAVemoCheckBox>(uart, kFlagFields[flag]);
}

void CMfsifView::InitControls() {
  const VEMO::CZOVAVemoUart* uart = UartElement();
  if (uart) ShowKernelResources(*uart);
  // LoadControls puts a record's use, device id, flag checks and enable
  // states over these.
  if (!Record()) ShowUseDefaults(uart);
  GUI::ApplySpinBoxControls(uart, kNumberFields, m_numberSpins, m_numberEdits);
  GUI::ApplySpinBoxControl(uart, kTriggerParameter, kTriggerControl, m_triggerLevelSpin, m_triggerLevel);
  const CCpuLM4FConfigs* configs = GUI::GetLM4FConfigs(m_document);
  ShowRelocation(configs && configs->m_ports.empty());
  for (int i = 0; i < kListCount; ++i) GUI::FillListField(m_lists[i], uart, kListFields[i], false);
}

void CMfsifView::ShowUseDefaults(const VEMO::CZOVAVemoUart* uart) {
  m_use.SetCheck(BST_UNCHECKED);
  const VEMO::CZOVAVemoElement* deviceId = VEMO::GetChildElement(uart, "CFG_DEVID");
  // Without a CFG_DEVID element, channel 2 shows DID_UART2.
  m_deviceId.SetWindowText(deviceId ? deviceId->m_value : "DID_UART" + GUI::IntToDecimalString(m_channel));
  for (int i = 0; i < kFlagCount; ++i) {
    if (const VEMO::CZOVAVemoCheckBox* flag = FlagElement(uart, i)) VEMO::ApplyButtonElement(m_flags[i], *flag);
  }
}

// Matches by name: a routine named rxtx goes to m_number, as tx does, and leaves m_rxNumber
// untouched. Other names are passed over, and of two entries for the same edit the later one stays
// visible.
void CMfsifView::ShowKernelResources(const VEMO::CZOVAVemoUart& uart) {
  for (const Kernel::Ostrel::CZOVAIsr& isr : uart.m_isrs) {
    const CString number = GUI::IntToDecimalString(static_cast<int32_t>(isr.interrupt_number));
    if (isr.name == "rx") {
      m_rxNumber.SetWindowText(number);
    } else if (isr.name == "tx" || isr.name == "rxtx") {
      m_number.SetWindowText(number);
    }
  }
  for (const Kernel::Ostrel::CZOVASemaphore& semaphore : uart.m_semaphores) {
    if (semaphore.name == "rx") {
      m_rxSemaphore.SetWindowText(semaphore.id);
    } else if (semaphore.name == "tx") {
      m_txSemaphore.SetWindowText(semaphore.id);
    }
  }
}

void CMfsifView::ShowRelocation(bool shown) {
  const int command = shown ? SW_SHOW : SW_HIDE;
  m_lists[kRelocation].ShowWindow(command);
  m_relocationLabel.ShowWindow(command);
}

// The list's own style, not IsWindowVisible: the form itself may be hidden.
bool CMfsifView::RelocationShown() const { return (m_lists[kRelocation].GetStyle() & WS_VISIBLE) != 0; }

// Without a record it stops at once, so the defaults from InitControls stay and nothing is sent to
// the host.
void CMfsifView::LoadControls() {
  const UartConfig* record = Record();
  if (!record) return;
  m_use.SetCheck(record->use ? BST_CHECKED : BST_UNCHECKED);
  m_deviceId.SetWindowText(record->deviceId);
  GUI::ShowNumberFields(*record, kNumberFields, m_numberEdits);
  for (int i = 0; i < kFlagCount; ++i) m_flags[i].SetCheck(record->*kFlagFields[i].field ? BST_CHECKED : BST_UNCHECKED);
  m_triggerLevel.SetWindowText(GUI::IntToDecimalString(record->FIFO_RTRG));
  const VEMO::CZOVAVemoUart* uart = UartElement();
  for (int i = 0; i < kListCount; ++i) GUI::SelectListField(m_lists[i], uart, kListFields[i], *record);
  // Brings the host in line with the record: if the user cleared the use box without storing,
  // reloading a record in use adds the objects again.
  RegisterUartKernelObjects(record->use);
  UpdateControlStates();
}

void CMfsifView::StoreControls() {
  UartConfig* record = Record();
  if (!record) return;
  record->use = m_use.GetCheck() == BST_CHECKED;
  record->deviceId = GUI::GetTrimmedWindowText(m_deviceId);
  GUI::StoreNumberFields(*record, kNumberFields, m_numberEdits);
  for (int i = 0; i < kFlagCount; ++i) record->*kFlagFields[i].field = m_flags[i].GetCheck() == BST_CHECKED;
  record->FIFO_RTRG = GUI::ReadSignedDecimalText(m_triggerLevel);
  const VEMO::CZOVAVemoUart* uart = UartElement();
  for (int i = 0; i < kListCount; ++i) {
    // A hidden relocation list is not read, so the record keeps its RELOCATE value.
    if (i != kRelocation || RelocationShown()) GUI::StoreListField(m_lists[i], uart, kListFields[i], *record);
  }
}

void CMfsifView::UpdateControlStates() {
  const bool inUse = m_use.GetCheck() == BST_CHECKED;
  m_deviceId.EnableWindow(inUse);
  GUI::EnableNumberControls(m_numberEdits, m_numberSpins, inUse);
  for (CButton& flag : m_flags) flag.EnableWindow(inUse);
  for (CComboBox& list : m_lists) list.EnableWindow(inUse);
  // In use but with the receive FIFO box cleared, the number edits are enabled while the trigger
  // level is not.
  const bool triggerEditable = inUse && m_flags[kRxFifo].GetCheck() == BST_CHECKED;
  m_triggerLevel.EnableWindow(triggerEditable);
  m_triggerLevelSpin.EnableWindow(triggerEditable);
  // Runs last, since it overrides the states just set, and only in use: an element with m_enable
  // true would otherwise re-enable its control on an unused channel.
  if (inUse) ApplyDefinitionLocks(UartElement());
}

void CMfsifView::ApplyDefinitionLocks(const VEMO::CZOVAVemoUart* uart) {
  for (int i = 0; i < kFlagCount; ++i) {
    const VEMO::CZOVAVemoCheckBox* flag = FlagElement(uart, i);
    if (flag) m_flags[i].EnableWindow(flag->m_enable);
  }
  for (int i = 0; i < kListCount; ++i) {
    const auto* list = GUI::FindFieldElement<VEMO::CZOVAVemoComboBox>(uart, kListFields[i]);
    if (list) m_lists[i].EnableWindow(list->m_enable);
  }
}

void CMfsifView::OnUseClicked() {
  RegisterUartKernelObjects(m_use.GetCheck() == BST_CHECKED);
  UpdateControlStates();
}

void CMfsifView::RegisterUartKernelObjects(bool add) {
  CZOVApApp* app = GetPluginApp();
  const CCpuLM4FSettings* settings = GUI::GetLM4FSettings(m_document);
  // With either one missing there is no host to tell or no objects to list, so nothing is sent.
  if (!app || !settings) return;
  const UINT message = add ? HostMsgAddKernelObject : HostMsgRemoveKernelObject;
  LendKernelObjects(*app, message, GetUartSemaphores(*settings, m_channel));
  LendKernelObjects(*app, message, GetUartIsrs(*settings, m_channel));
}
