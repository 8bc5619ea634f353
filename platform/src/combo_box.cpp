/*
 * Wraps the combo box messages in typed calls. The object holds no items of its own: each call
 * goes through SendMessage to the window, whose answer is cast back, so CB_ERR (-1) reaches the
 * caller as the failure value. An index of -1 survives the cast to WPARAM, as the window procedure
 * reads it back as an int.
 */
#include "tavwin/combo_box.h"

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

namespace {

LPARAM TextParam(LPCSTR text) { return reinterpret_cast<LPARAM>(text); }

}  // namespace

int CComboBox::AddString(LPCSTR text) { return static_cast<int>(SendMessage(CB_ADDSTRING, 0, TextParam(text))); }

int CComboBox::InsertString(int index, LPCSTR text) {
  return static_cast<int>(SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(index), TextParam(text)));
}

int CComboBox::DeleteString(UINT index) { return static_cast<int>(SendMessage(CB_DELETESTRING, index)); }
void CComboBox::ResetContent() { SendMessage(CB_RESETCONTENT); }
int CComboBox::GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT)); }
int CComboBox::GetCurSel() const { return static_cast<int>(SendMessage(CB_GETCURSEL)); }
// SetCurSel(-1) clears the selection and still answers CB_ERR, so that answer is no failure there.
int CComboBox::SetCurSel(int index) { return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index))); }

void CComboBox::GetLBText(int index, CString& text) const {
  const int length = GetLBTextLen(index);
  if (length == CB_ERR) {
    text.Empty();
    return;
  }
  // The message carries no buffer size, so the length is asked first; the extra byte is for the
  // terminating zero, which ReleaseBuffer then leaves out of the length.
  SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.GetBufferSetLength(length + 1)));
  text.ReleaseBuffer(length);
}

int CComboBox::GetLBTextLen(int index) const {
  return static_cast<int>(SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(index)));
}

int CComboBox::SelectString(int after, LPCSTR text) {
  return static_cast<int>(SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(after), TextParam(text)));
}

int CComboBox::FindString(int after, LPCSTR text) const {
  return static_cast<int>(SendMessage(CB_FINDSTRING, static_cast<WPARAM>(after), TextParam(text)));
}

int CComboBox::FindStringExact(int after, LPCSTR text) const {
  return static_cast<int>(SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(after), TextParam(text)));
}

// A bad index gives CB_ERR, which looks the same as stored data of -1.
DWORD_PTR CComboBox::GetItemData(int index) const {
  return static_cast<DWORD_PTR>(SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(index)));
}

int CComboBox::SetItemData(int index, DWORD_PTR data) {
  return static_cast<int>(SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
}
