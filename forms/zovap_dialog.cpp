/*
 * Supplies empty hooks, so a derived dialog overrides only those it needs, and ties StoreControls
 * to OK.
 */
#include "forms/zovap_dialog.h"

namespace GUI {

IMPLEMENT_DYNAMIC(CZOVApDialog, CDialogEx)

CZOVApDialog::CZOVApDialog(UINT templateId, CWnd* parent) : CDialogEx(templateId, parent) {}

void CZOVApDialog::StoreControls() {}
void CZOVApDialog::LoadControls() {}
void CZOVApDialog::InitControls() {}
void CZOVApDialog::UpdateControlStates() {}

BOOL CZOVApDialog::PreTranslateMessage(MSG* msg) {
  // Answering FALSE skips the base class, whose dialog handling would turn these keys into OK or
  // Cancel.
  if (msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE)) return FALSE;
  return CDialogEx::PreTranslateMessage(msg);
}

BOOL CZOVApDialog::OnInitDialog() {
  CDialogEx::OnInitDialog();
  return TRUE;
}

void CZOVApDialog::OnOK() {
  StoreControls();
  CDialogEx::OnOK();
}

}  // namespace GUI
