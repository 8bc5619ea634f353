// CComboBox: the wrapper of a ComboBox control (a drop-down list). Item data
// and answers are pointer-sized; CB_ERR marks an invalid index.
#pragma once

#include "tavwin/control_messages.h"
#include "tavwin/wnd.h"

class CComboBox : public CWnd {
  DECLARE_DYNAMIC(CComboBox)
 public:
  int AddString(LPCSTR text);
  int InsertString(int index, LPCSTR text);
  int DeleteString(UINT index);
  void ResetContent();
  int GetCount() const;
  int GetCurSel() const;
  // -1 or an index outside the list clears the selection (and answers CB_ERR).
  int SetCurSel(int index);
  void GetLBText(int index, CString& text) const;
  int GetLBTextLen(int index) const;
  // The first item after `after` (-1: from the start) whose text begins with
  // the text, compared without case; CB_ERR, leaving the selection, when none.
  int SelectString(int after, LPCSTR text);
  int FindString(int after, LPCSTR text) const;
  int FindStringExact(int after, LPCSTR text) const;
  DWORD_PTR GetItemData(int index) const;
  int SetItemData(int index, DWORD_PTR data);
};
