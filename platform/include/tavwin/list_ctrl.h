// CListCtrl: the wrapper of a list view in report mode.
#pragma once

#include "tavwin/control_messages.h"
#include "tavwin/wnd.h"

// Where an iteration over the selected rows stands.
struct TavPosition;
using POSITION = TavPosition*;

class CListCtrl : public CWnd {
  DECLARE_DYNAMIC(CListCtrl)
 public:
  // A column's sub-item is its index.
  int InsertColumn(int column, LPCSTR heading, int format = LVCFMT_LEFT, int width = -1);
  BOOL DeleteColumn(int column);
  BOOL GetColumn(int column, LVCOLUMN* info) const;
  int InsertItem(int item, LPCSTR text);
  int InsertItem(const LVITEM* item);
  BOOL SetItemText(int item, int subItem, LPCSTR text);
  CString GetItemText(int item, int subItem) const;
  BOOL DeleteItem(int item);
  BOOL DeleteAllItems();
  int GetItemCount() const;
  // The next row after `start` (-1: the first) with the LVNI_* state, or -1.
  int GetNextItem(int start, int flags) const;
  POSITION GetFirstSelectedItemPosition() const;
  int GetNextSelectedItem(POSITION& position) const;
  UINT GetSelectedCount() const;
  BOOL SetItemState(int item, UINT state, UINT mask);
  UINT GetItemState(int item, UINT mask) const;
  // Answers the previous extended style.
  DWORD SetExtendedStyle(DWORD style);
  DWORD GetExtendedStyle() const;
};
