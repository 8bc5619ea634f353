// Dialog data exchange: DoDataExchange binds the window's controls to their
// wrapper objects with DDX_Control.
#pragma once

#include "tavwin/win_types.h"

class CWnd;

class CDataExchange {
 public:
  CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

  // The control of the dialog; throws CNotSupportedException when there is none.
  HWND PrepareCtrl(int id) const;

  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;
};

// Attaches the wrapper to the control the first time; later exchanges find
// it bound and leave it. A control that is missing or already attached to
// another object throws CNotSupportedException.
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
