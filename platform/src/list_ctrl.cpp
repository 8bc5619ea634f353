/*
 * Wraps a list-view control: each method packs its arguments into a message, sends it to the
 * window and converts the answer, so rows, texts and selection live in the control and not in the
 * object. Selected rows are walked with a POSITION from GetFirstSelectedItemPosition, which
 * GetNextSelectedItem advances until it is null. The header control is attached when first asked
 * for.
 */
#include "tavwin/list_ctrl.h"

#include <vector>

#include "tavwin/header_ctrl.h"
#include "tavwin/mfc_list_ctrl.h"

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)
IMPLEMENT_DYNAMIC(CMFCListCtrl, CListCtrl)
IMPLEMENT_DYNAMIC(CHeaderCtrl, CWnd)

namespace {

// Stores row + 1, so row 0 becomes 1 and null stays free to mean the end.
POSITION PositionOf(int row) { return reinterpret_cast<POSITION>(static_cast<INT_PTR>(row) + 1); }
int RowOf(POSITION position) { return static_cast<int>(reinterpret_cast<INT_PTR>(position) - 1); }

}  // namespace

int CListCtrl::InsertColumn(int column, LPCSTR heading, int format, int width) {
  LVCOLUMN info{};
  info.mask = LVCF_TEXT | LVCF_FMT;
  info.pszText = const_cast<LPSTR>(heading);
  info.fmt = format;
  // A width of -1 means not given: without LVCF_WIDTH the control ignores cx.
  if (width != -1) {
    info.mask |= LVCF_WIDTH;
    info.cx = width;
  }
  return static_cast<int>(SendMessage(LVM_INSERTCOLUMNA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&info)));
}

BOOL CListCtrl::DeleteColumn(int column) {
  return static_cast<BOOL>(SendMessage(LVM_DELETECOLUMN, static_cast<WPARAM>(column)));
}

BOOL CListCtrl::GetColumn(int column, LVCOLUMN* info) const {
  return static_cast<BOOL>(SendMessage(LVM_GETCOLUMNA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(info)));
}

int CListCtrl::InsertItem(int item, LPCSTR text) {
  LVITEM info{};
  info.mask = LVIF_TEXT;
  info.iItem = item;
  // The cast is needed because LVITEM serves reading and writing alike; on insertion the control
  // only reads the text.
  info.pszText = const_cast<LPSTR>(text);
  return InsertItem(&info);
}

int CListCtrl::InsertItem(const LVITEM* item) {
  return static_cast<int>(SendMessage(LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(item)));
}

BOOL CListCtrl::SetItemText(int item, int subItem, LPCSTR text) {
  // No mask is set, since this message uses just the subitem and the text; the row travels in
  // wParam.
  LVITEM info{};
  info.iSubItem = subItem;
  info.pszText = const_cast<LPSTR>(text);
  return static_cast<BOOL>(SendMessage(LVM_SETITEMTEXTA, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&info)));
}

CString CListCtrl::GetItemText(int item, int subItem) const {
  // Grows the buffer until the text fits with room to spare.
  std::vector<char> buffer(256);
  for (;;) {
    LVITEM info{};
    info.iSubItem = subItem;
    info.pszText = buffer.data();
    info.cchTextMax = static_cast<int>(buffer.size());
    const LRESULT length = SendMessage(LVM_GETITEMTEXTA, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&info));
    // The length excludes the terminator, so 255 in a buffer of 256 may be a cut text and is tried
    // again with 512, while 254 is surely complete.
    if (length < static_cast<LRESULT>(buffer.size()) - 1) return CString(buffer.data(), static_cast<int>(length));
    buffer.resize(buffer.size() * 2);
  }
}

BOOL CListCtrl::DeleteItem(int item) {
  return static_cast<BOOL>(SendMessage(LVM_DELETEITEM, static_cast<WPARAM>(item)));
}
BOOL CListCtrl::DeleteAllItems() { return static_cast<BOOL>(SendMessage(LVM_DELETEALLITEMS)); }
int CListCtrl::GetItemCount() const { return static_cast<int>(SendMessage(LVM_GETITEMCOUNT)); }

// The search begins after start, so -1 includes row 0; the result is -1 when no row matches.
int CListCtrl::GetNextItem(int start, int flags) const {
  return static_cast<int>(SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(start), flags));
}

POSITION CListCtrl::GetFirstSelectedItemPosition() const {
  const int row = GetNextItem(-1, LVNI_SELECTED);
  return row < 0 ? nullptr : PositionOf(row);
}

// Returns the row at position and moves on. With rows 2 and 5 selected, position 3 gives row 2 and
// becomes 6, then gives row 5 and becomes null. The position must not be null on entry. It holds a
// plain row number, so deleting the returned row inside the loop makes it point one row too far.
int CListCtrl::GetNextSelectedItem(POSITION& position) const {
  const int row = RowOf(position);
  const int next = GetNextItem(row, LVNI_SELECTED);
  position = next < 0 ? nullptr : PositionOf(next);
  return row;
}

UINT CListCtrl::GetSelectedCount() const { return static_cast<UINT>(SendMessage(LVM_GETSELECTEDCOUNT)); }

BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask) {
  LVITEM info{};
  info.state = state;
  // Only the bits in mask change. An item of -1 applies the change to all rows.
  info.stateMask = mask;
  return static_cast<BOOL>(SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&info)));
}

UINT CListCtrl::GetItemState(int item, UINT mask) const {
  return static_cast<UINT>(SendMessage(LVM_GETITEMSTATE, static_cast<WPARAM>(item), mask));
}

DWORD CListCtrl::SetExtendedStyle(DWORD style) {
  // The mask of 0 replaces the whole extended style, so bits to be kept must be in style as well.
  // The previous style is returned.
  return static_cast<DWORD>(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, style));
}

DWORD CListCtrl::GetExtendedStyle() const { return static_cast<DWORD>(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE)); }

CHeaderCtrl& CMFCListCtrl::GetHeaderCtrl() {
  // Subclassed once; later calls find the handle set and return the same object, which belongs to
  // the list.
  if (!m_wndHeader.GetSafeHwnd()) m_wndHeader.SubclassWindow(reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER)));
  return m_wndHeader;
}
