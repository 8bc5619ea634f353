/*
 * Carries the core's settings from the definition onto the controls and back and forth between the
 * controls and the configuration's core model. On the first update the list gets its columns, then
 * InitControls puts on ranges and initial states and LoadControls overwrites them with the stored
 * values, so that order matters. Typed values wait in the controls until StoreControls, while a
 * record changed in the exception dialog goes into the configuration at once. Configuration and
 * definition are fetched again for each operation because either can be absent.
 */
#include "forms/core_view.h"

#include <tavwin/data_exchange.h>

#include "core/module_resource.h"
#include "core/zovap_app.h"
#include "forms/definition_controls.h"
#include "forms/exception_edit.h"
#include "forms/lm4f_form_data.h"
#include "forms/window_helpers.h"
#include "lm4f/cpu_lm4f_configs.h"
#include "lm4f/cpu_lm4f_settings.h"
#include "model/zova_vemo_check_box.h"
#include "model/zova_vemo_cortex_m.h"
#include "model/zova_vemo_systick.h"
#include "resources/dialog_templates.h"
#include "resources/resource_ids.h"

namespace {

struct ListColumn {
  UINT titleId;
  int width;
};
// The order here sets the subitem numbers: number 0, type 1, handler 2. FillExceptionRows writes
// by those numbers and kHandlerColumn repeats the last one, so a column moved or inserted here
// needs both changed.
constexpr ListColumn kExceptionColumns[] = {
    {IDS_EXCEPTION_NUMBER, 50},
    {IDS_EXCEPTION_TYPE, 150},
    {IDS_EXCEPTION_HANDLER, 200},
};
constexpr int kHandlerColumn = 2;

// A child that is missing, or that is no check box element, leaves the button as it was.
void ApplyCheckBoxChild(const VEMO::CZOVAVemoElement& parameter, const char* controlName, CWnd& button) {
  const VEMO::CZOVAVemoElement* control = VEMO::GetChildElement(&parameter, controlName);
  if (const VEMO::CZOVAVemoCheckBox* checkBox = control ? control->AsCheckBox() : nullptr) {
    VEMO::ApplyButtonElement(button, *checkBox);
  }
}

}  // namespace

IMPLEMENT_DYNCREATE(CCoreView, GUI::CZOVApFormView)

BEGIN_MESSAGE_MAP(CCoreView, GUI::CZOVApFormView)
  ON_BN_CLICKED(IDC_CORE_SYSTICK_USE, &CCoreView::OnSysTickClicked)
  ON_NOTIFY(NM_DBLCLK, IDC_CORE_EXCEPTIONS, &CCoreView::OnExceptionDblClk)
END_MESSAGE_MAP()

CCoreView::CCoreView() : CZOVApFormView(IDD_CORE_VIEW) {}

void CCoreView::DoDataExchange(CDataExchange* dx) {
  CZOVApFormView::DoDataExchange(dx);
  DDX_Control(dx, IDC_CORE_EXCEPTIONS, m_exceptionList);
  DDX_Control(dx, IDC_CORE_PREEMPTION, m_preemptionEdit);
  DDX_Control(dx, IDC_CORE_PREEMPTION_SPIN, m_preemptionSpin);
  DDX_Control(dx, IDC_CORE_SYSTICK_USE, m_sysTickUse);
  DDX_Control(dx, IDC_CORE_SYSTICK_NUMBER, m_sysTickNumber);
  DDX_Control(dx, IDC_CORE_SYSTICK_LEVEL, m_sysTickLevel);
  DDX_Control(dx, IDC_CORE_SYSTICK_LEVEL_SPIN, m_sysTickLevelSpin);
  DDX_Control(dx, IDC_CORE_SLEEP, m_sleep);
}

CCpuLM4FConfigs* CCoreView::Configs() const { return GUI::GetLM4FConfigs(m_document); }

const VEMO::CZOVAVemoCortexM* CCoreView::CoreElement() const {
  return VEMO::GetChildElementOf<VEMO::CZOVAVemoCortexM>(GUI::GetLM4FSettings(m_document), "Core");
}

void CCoreView::OnInitialUpdate() {
  CZOVApFormView::OnInitialUpdate();
  // The rows that InitControls and LoadControls insert need the columns to exist. The flag keeps a
  // repeated initial update from building them again.
  if (!m_columnsMade) InitExceptionListColumns();
  InitControls();
  LoadControls();
}

void CCoreView::InitExceptionListColumns() {
  CHeaderCtrl& header = m_exceptionList.GetHeaderCtrl();
  // Deleting column 0 moves the others down by one, so index 0 is right on each pass: with three
  // columns, three deletions at 0 empty the header.
  for (int count = header.GetItemCount(); count > 0; --count) m_exceptionList.DeleteColumn(0);
  m_exceptionList.ModifyStyle(0, LVS_SINGLESEL | LVS_SHOWSELALWAYS);
  m_exceptionList.SetExtendedStyle(m_exceptionList.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  CZOVApModuleResource resources;
  int column = 0;
  for (const ListColumn& listColumn : kExceptionColumns) {
    CString title;
    title.LoadString(listColumn.titleId);
    m_exceptionList.InsertColumn(column++, title, LVCFMT_LEFT, listColumn.width);
  }
  m_columnsMade = true;
}

// Walks the category's children once and picks the handler by kind and name. Parameters without
// children are skipped, since they have no control element to apply.
void CCoreView::InitControls() {
  if (const VEMO::CZOVAVemoCortexM* core = CoreElement()) {
    for (const auto& [name, child] : core->m_children) {
      if (child->AsParameter() && !child->m_children.empty()) {
        ApplyCoreParameter(name, *child);
      } else if (child->AsOther() && name == "Systick") {
        // The name alone does not prove the type, so a "Systick" child of another class is passed
        // over.
        if (const auto* sysTick = dynamic_cast<const VEMO::CZOVAVemoSystick*>(child.get())) {
          ApplySysTickElement(*sysTick);
        }
      }
    }
  }
  // The rows of a core model with its built-in defaults, when no record's
  // rows replace them at the load.
  if (!Configs()) FillExceptionRows(CPU::Ostrel::CZOVACpuCortexM().exceptions);
  // The check box may just have received its initial state. Without a configuration LoadControls
  // returns early, and then this is the call that brings the level controls into line.
  UpdateControlStates();
}

// Names other than these two are ignored, so a new core parameter needs its own branch here before
// its control shows the definition.
void CCoreView::ApplyCoreParameter(const CString& name, const VEMO::CZOVAVemoElement& parameter) {
  if (name == "CFG_PREEMPTION") {
    GUI::ApplySpinBoxChild(parameter, "IDC_ED_PREEMP_BIT", m_preemptionSpin, m_preemptionEdit);
  } else if (name == "CFG_SLEEP_MODE") {
    ApplyCheckBoxChild(parameter, "IDC_CHK_SLEEP", m_sleep);
  }
}

// Use and level are children of the SysTick element, not of the core category, so the loop in
// InitControls does not reach them and they are looked up here.
void CCoreView::ApplySysTickElement(const VEMO::CZOVAVemoSystick& sysTick) {
  if (const VEMO::CZOVAVemoElement* level = VEMO::GetChildElement(&sysTick, "CFG_SYSTICK_INTLVL")) {
    GUI::ApplySpinBoxChild(*level, "IDC_ED_INTLVL", m_sysTickLevelSpin, m_sysTickLevel);
  }
  if (const VEMO::CZOVAVemoElement* use = VEMO::GetChildElement(&sysTick, "CFG_SYSTICK_USE")) {
    ApplyCheckBoxChild(*use, "IDC_CHK_SYSTICK", m_sysTickUse);
  }
  // The definition's own routine number, not the configuration's.
  m_sysTickNumber.SetWindowText(GUI::IntToDecimalString(static_cast<int32_t>(sysTick.m_isr.interrupt_number)));
}

// Row i shows exceptions[i]. StoreControls and EditSelectedException use the row number as the
// index into the vector, so sorting or leaving out rows would write a handler to the wrong
// exception.
void CCoreView::FillExceptionRows(const std::vector<Exception>& exceptions) {
  m_exceptionList.DeleteAllItems();
  int row = 0;
  for (const Exception& exception : exceptions) {
    m_exceptionList.InsertItem(row, GUI::IntToDecimalString(exception.no));
    m_exceptionList.SetItemText(row, 1, exception.type);
    m_exceptionList.SetItemText(row, kHandlerColumn, exception.hdr);
    ++row;
  }
}

void CCoreView::LoadControls() {
  CCpuLM4FConfigs* configs = Configs();
  if (!configs) return;
  const CPU::Ostrel::CZOVACpuCortexM& core = configs->m_core;
  m_preemptionEdit.SetWindowText(GUI::IntToDecimalString(core.preemption_bits));
  FillExceptionRows(core.exceptions);
  m_sysTickUse.SetCheck(core.systick_use ? BST_CHECKED : BST_UNCHECKED);
  m_sysTickLevel.SetWindowText(GUI::IntToDecimalString(core.systick_level));
  m_sleep.SetCheck(core.sleep_mode ? BST_CHECKED : BST_UNCHECKED);
  // Setting a check box from code raises no click notification, so OnSysTickClicked does not run
  // during a load; the host and the dependent controls must be updated explicitly, after the check
  // state is set.
  NotifyHostSysTickUse(core.systick_use);
  UpdateControlStates();
}

void CCoreView::StoreControls() {
  CCpuLM4FConfigs* configs = Configs();
  if (!configs) return;
  CPU::Ostrel::CZOVACpuCortexM& core = configs->m_core;
  core.preemption_bits = GUI::ReadUnsignedDecimalText(m_preemptionEdit);
  // An exception without a row keeps its handler.
  const int rows = m_exceptionList.GetItemCount();
  // Both counts limit the loop: with 5 rows and 3 exceptions only rows 0 to 2 are stored.
  for (int row = 0; row < rows && static_cast<size_t>(row) < core.exceptions.size(); ++row) {
    CString handler = m_exceptionList.GetItemText(row, kHandlerColumn);
    // Trim edits the string in place and returns it, so a handler shown as " MyHandler " is stored
    // without the outer spaces.
    core.exceptions[static_cast<size_t>(row)].hdr = handler.Trim();
  }
  core.systick_use = m_sysTickUse.GetCheck() == BST_CHECKED;
  core.systick_level = GUI::ReadUnsignedDecimalText(m_sysTickLevel);
  core.sleep_mode = m_sleep.GetCheck() == BST_CHECKED;
}

// Reads the check box and not the configuration, because after a click the configuration still
// holds the old use until the next store.
void CCoreView::UpdateControlStates() {
  const BOOL levelEditable = m_sysTickUse.GetCheck() == BST_CHECKED;
  m_sysTickLevel.EnableWindow(levelEditable);
  m_sysTickLevelSpin.EnableWindow(levelEditable);
}

void CCoreView::OnSysTickClicked() {
  NotifyHostSysTickUse(m_sysTickUse.GetCheck() == BST_CHECKED);
  UpdateControlStates();
}

void CCoreView::OnExceptionDblClk(NMHDR*, LRESULT* result) {
  EditSelectedException();
  if (result) *result = 0;
}

void CCoreView::EditSelectedException() {
  CCpuLM4FConfigs* configs = Configs();
  // The search starts before the first row and gives -1 when nothing is selected, as after a
  // double click on the empty part of the list. The list is single-selection, so one result is
  // enough.
  const int row = m_exceptionList.GetNextItem(-1, LVNI_SELECTED);
  if (!configs || row < 0 || static_cast<size_t>(row) >= configs->m_core.exceptions.size()) return;
  CExceptionEdit editor(this);
  // The dialog works on a copy, so ending it with anything but OK leaves the configuration as it
  // was.
  editor.m_record = configs->m_core.exceptions[static_cast<size_t>(row)];
  INT_PTR ended = IDCANCEL;
  {
    CZOVApModuleResource resources;
    ended = editor.DoModal();
  }
  if (ended != IDOK) return;
  // The record may have gone while the dialog was open.
  configs = Configs();
  if (!configs || static_cast<size_t>(row) >= configs->m_core.exceptions.size()) return;
  configs->m_core.exceptions[static_cast<size_t>(row)] = editor.m_record;
  // Only the rows are shown again: the other controls keep what the user
  // typed and has not stored yet.
  FillExceptionRows(configs->m_core.exceptions);
}

// Reaches the configuration through the application's document, not a view's, so it needs no open
// form.
void NotifyHostSysTickUse(bool used) {
  CZOVApApp* app = GetPluginApp();
  CCpuLM4FConfigs* configs = GUI::GetLM4FConfigs(app ? app->m_document : nullptr);
  if (!configs) return;
  Kernel::Ostrel::CZOVAIsr& routine = configs->m_core.systick_isr;
  routine.externaluse = true;
  // The host gets the address of the routine inside the configuration's core model, the same one
  // for adding and removing. That object must therefore stay in place while the host may still use
  // it.
  app->SendToHost(used ? HostMsgAddKernelObject : HostMsgRemoveKernelObject, Kernel::Ostrel::CZOVAIsr::kKind,
                  reinterpret_cast<LPARAM>(&routine));
}
