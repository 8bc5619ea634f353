/*
 * Runs dialogs from templates, modal through DoModal or modeless through Create. DoModal disables
 * the owner, lets RunModal create the window and hand it to a driver, then restores the owner and
 * the focus. EndDialog merely records the result and hides the window, so handlers can go on using
 * it; DoModal destroys it afterwards.
 */
#include "tavwin/dialog.h"

#include "tavwin/babel.h"
#include "tavwin/dialog_ex.h"
#include "tavwin/dialog_manager.h"
#include "tavwin/modal_driver.h"
#include "tavwin/module_state.h"
#include "tavwin/user_actions.h"
#include "tavwin/window_dump.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)
IMPLEMENT_DYNAMIC(CDialogEx, CDialog)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_MESSAGE(WM_INITDIALOG, &CDialog::HandleInitDialog)
  ON_COMMAND(IDOK, &CDialog::OnOK)
  ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

namespace {

// The window that owns a modal dialog: the parent's top-level window, or
// the main window without a parent.
HWND ModalOwner(CWnd* parent) {
  HWND window = parent ? parent->GetSafeHwnd() : SafeHwnd(AfxGetMainWnd());
  while (window && (::GetWindowLongPtrA(window, GWL_STYLE) & WS_CHILD)) window = ::GetParent(window);
  return window;
}

}  // namespace

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

INT_PTR CDialog::DoModal() {
  HINSTANCE instance = AfxFindDialogResourceHandle(m_nIDTemplate);
  const tavwin::DialogTemplate* dialog = tavwin::FindDialogResource(instance, m_nIDTemplate);
  if (!dialog) return -1;
  const HWND owner = ModalOwner(m_pParentWnd);
  // An owner that was already disabled, say by an outer modal dialog, must not be enabled when
  // this one ends.
  const bool disableOwner = owner && ::IsWindowEnabled(owner);
  const HWND focus = ::GetFocus();
  if (disableOwner) ::EnableWindow(owner, FALSE);
  // Both are reset before creation because OnInitDialog may already call EndDialog. The -1 remains
  // if the window is destroyed without it.
  m_nModalResult = -1;
  m_ended = false;
  const bool created = RunModal(*dialog, instance, owner);
  if (disableOwner) ::EnableWindow(owner, TRUE);
  if (m_hWnd) DestroyWindow();
  if (::IsWindow(focus)) ::SetFocus(focus);
  return created ? m_nModalResult : -1;
}

bool CDialog::RunModal(const tavwin::DialogTemplate& dialog, HINSTANCE instance, HWND owner) {
  if (!CreateDlgIndirect(dialog, CWnd::FromHandle(owner), instance)) return false;
  // Ended during initialization: the dialog is never shown or driven.
  if (m_ended) return true;
  ShowWindow(SW_SHOWNORMAL);
  // Kept in a local because m_hWnd may no longer name the window once the driver returns.
  const HWND window = m_hWnd;
  if (!tavwin::DriveModalDialog(window)) {
    EndDialog(IDCANCEL);
  } else if (!m_ended && ::IsWindow(window)) {
    tavwin::ReportActionFailure("The driver of the modal dialog \"" + babel::Cp932ToUtf8(dialog.caption) +
                                "\" (template " + std::to_string(m_nIDTemplate) +
                                ") left it open; it ends with IDCANCEL\n" + tavwin::DumpWindowTree(window));
    EndDialog(IDCANCEL);
  }
  return true;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
  m_nIDTemplate = templateId;
  m_pParentWnd = parent;
  m_ended = false;
  return CreateDlg(templateId, parent);
}

void CDialog::EndDialog(int result) {
  m_nModalResult = result;
  m_ended = true;
  if (m_hWnd) ::ShowWindow(m_hWnd, SW_HIDE);
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) {
  Default();
  // This result goes back to CreateDialogIndirectParamA: nonzero lets it focus the first tab stop,
  // zero keeps the focus that OnInitDialog set.
  return OnInitDialog();
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

BOOL CDialog::PreTranslateMessage(MSG* msg) {
  // A child dialog (a property page) leaves the keys to the window around it.
  if (GetStyle() & WS_CHILD) return FALSE;
  // Consumes Tab, Enter and Escape, turning the last two into button commands such as IDOK and
  // IDCANCEL.
  return ::IsDialogMessageA(m_hWnd, msg);
}

void CDialog::OnOK() {
  // When the data is not accepted, the dialog stays open and no result is recorded.
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }
