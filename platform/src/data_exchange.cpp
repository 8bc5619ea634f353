/*
 * Looks up dialog controls by id and attaches them to CWnd objects, raising CNotSupportedException
 * when a control is missing or cannot be subclassed.
 */
#include "tavwin/data_exchange.h"

#include "tavwin/exception.h"
#include "tavwin/wnd.h"

HWND CDataExchange::PrepareCtrl(int id) const {
  HWND control = ::GetDlgItem(m_pDlgWnd->GetSafeHwnd(), id);
  if (!control) AfxThrowNotSupportedException();
  return control;
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  // The exchange can run many times for one dialog; a control already attached is left alone.
  if (control.GetSafeHwnd()) return;
  if (!control.SubclassWindow(dx->PrepareCtrl(id))) AfxThrowNotSupportedException();
}
