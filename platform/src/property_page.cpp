/*
 * Creates a property page as a child window of its sheet and moves data on page changes:
 * OnKillActive reads the controls through UpdateData, and OnSetActive refreshes them on each
 * activation after the first.
 */
#include "tavwin/property_page.h"

#include "tavwin/control_messages.h"
#include "tavwin/mfc_property_page.h"
#include "tavwin/module_state.h"
#include "tavwin/resources.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)
IMPLEMENT_DYNAMIC(CMFCPropertyPage, CPropertyPage)

CPropertyPage::CPropertyPage(UINT templateId, UINT captionId) : CDialog(templateId), m_nIDCaption(captionId) {}

BOOL CPropertyPage::OnSetActive() {
  if (m_bFirstSetActive) {
    m_bFirstSetActive = false;
  } else {
    UpdateData(FALSE);
  }
  return TRUE;
}

BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

CString CPropertyPage::GetCaption() const {
  CString caption;
  // The string resource wins; without one the dialog template's own caption is used, and failing
  // both an empty string.
  if (m_nIDCaption != 0 && caption.LoadString(m_nIDCaption)) return caption;
  const tavwin::DialogTemplate* dialog =
      tavwin::FindDialogResource(AfxFindDialogResourceHandle(m_nIDTemplate), m_nIDTemplate);
  return dialog ? CString(dialog->caption) : CString();
}

BOOL CPropertyPage::CreatePageWindow(CWnd* sheet) {
  HINSTANCE instance = AfxFindDialogResourceHandle(m_nIDTemplate);
  const tavwin::DialogTemplate* dialog = tavwin::FindDialogResource(instance, m_nIDTemplate);
  if (!dialog) return FALSE;
  // Works on a copy, so the registered template keeps its styles.
  tavwin::DialogTemplate page = *dialog;
  constexpr DWORD kTopLevelStyles = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME | WS_VISIBLE;
  page.style = (page.style & ~kTopLevelStyles) | WS_CHILD;
  // Lets keyboard navigation reach the controls inside the page.
  page.exStyle |= WS_EX_CONTROLPARENT;
  m_pParentWnd = sheet;
  m_bFirstSetActive = true;
  return CreateDlgIndirect(page, sheet, instance);
}
