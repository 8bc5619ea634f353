/*
 * Copies the exception record into the edits once the dialog's window exists, and writes only the
 * handler text back to it.
 */
#include "forms/exception_edit.h"

#include <tavwin/data_exchange.h>

#include "forms/window_helpers.h"
#include "resources/dialog_templates.h"
#include "resources/resource_ids.h"

CExceptionEdit::CExceptionEdit(CWnd* parent) : CZOVApDialog(IDD_EXCEPTION_EDIT, parent) {}

void CExceptionEdit::DoDataExchange(CDataExchange* dx) {
  CZOVApDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_EXCEPTION_NUMBER, m_numberEdit);
  DDX_Control(dx, IDC_EXCEPTION_TYPE, m_typeEdit);
  DDX_Control(dx, IDC_EXCEPTION_HANDLER, m_handlerEdit);
}

BOOL CExceptionEdit::OnInitDialog() {
  // The base call comes first because it runs the data exchange that attaches the edits;
  // LoadControls would otherwise write to controls without a window.
  CZOVApDialog::OnInitDialog();
  InitControls();
  LoadControls();
  return TRUE;
}

void CExceptionEdit::LoadControls() {
  m_numberEdit.SetWindowText(GUI::IntToDecimalString(m_record.no));
  m_typeEdit.SetWindowText(m_record.type);
  m_handlerEdit.SetWindowText(m_record.hdr);
  UpdateControlStates();
}

void CExceptionEdit::StoreControls() { m_record.hdr = GUI::GetTrimmedWindowText(m_handlerEdit); }
