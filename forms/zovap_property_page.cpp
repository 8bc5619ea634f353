/*
 * Holds one enable state per page and pushes it to the child windows when it is set and again at
 * activation, because a push before the window exists does nothing.
 */
#include "forms/zovap_property_page.h"

namespace GUI {

IMPLEMENT_DYNAMIC(CZOVApPropertyPage, CMFCPropertyPage)

void CZOVApPropertyPage::StoreControls() {}
void CZOVApPropertyPage::LoadControls() {}
void CZOVApPropertyPage::InitControls() {}
void CZOVApPropertyPage::UpdateControlStates() {}

void CZOVApPropertyPage::SetEnable(BOOL enable) {
  m_enable = enable;
  ApplyEnable(enable);
}

void CZOVApPropertyPage::ApplyEnable(BOOL enable) {
  EnableChildControls(enable);
  // Skipped when disabling, since an override could switch some controls back on.
  if (enable) UpdateControlStates();
}

void CZOVApPropertyPage::EnableChildControls(BOOL enable) {
  if (!::IsWindow(m_hWnd)) return;
  for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    ::EnableWindow(child, enable);
  }
}

BOOL CZOVApPropertyPage::OnInitDialog() {
  CMFCPropertyPage::OnInitDialog();
  m_initialised = TRUE;
  return TRUE;
}

BOOL CZOVApPropertyPage::OnSetActive() {
  ApplyEnable(m_enable);
  return CMFCPropertyPage::OnSetActive();
}

}  // namespace GUI
