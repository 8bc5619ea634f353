/*
 * Gives access to the list control's header window, subclassing it on first use.
 */
#include "tavwin/mfc_list_ctrl.h"

IMPLEMENT_DYNAMIC(CMFCListCtrl, CListCtrl)

CHeaderCtrl& CMFCListCtrl::GetHeaderCtrl() {
  if (!m_wndHeader.GetSafeHwnd()) m_wndHeader.SubclassWindow(reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER)));
  return m_wndHeader;
}
