/*
 * Creates a view from a dialog template and fits it to the style, rectangle and id its creator
 * asks for. Later, OnInitialUpdate fills the controls, and PreTranslateMessage gives the form
 * dialog keys.
 */
#include "tavwin/form_view.h"

#include "tavwin/dialog_manager.h"

IMPLEMENT_DYNAMIC(CFormView, CView)

BEGIN_MESSAGE_MAP(CFormView, CView)
  ON_MESSAGE(WM_INITDIALOG, &CFormView::HandleInitDialog)
END_MESSAGE_MAP()

BOOL CFormView::Create(LPCSTR, LPCSTR, DWORD style, const RECT& rect, CWnd* parent, UINT id, CCreateContext* context) {
  CREATESTRUCT cs{};
  cs.style = static_cast<LONG>(style);
  if (!PreCreateWindow(cs)) return FALSE;
  if (!CreateDlg(m_nIDTemplate, parent, context)) return FALSE;
  // Measured before SetWindowPos below, while the window still has the size from the template.
  RECT designed{};
  GetClientRect(&designed);
  m_totalSize = SIZE{designed.right, designed.bottom};
  // The template gives the style; the border is the one requested.
  constexpr DWORD kFrame = WS_BORDER | WS_CAPTION;
  ModifyStyle(kFrame, static_cast<DWORD>(cs.style) & kFrame);
  ModifyStyleEx(WS_EX_CLIENTEDGE, cs.dwExStyle & WS_EX_CLIENTEDGE);
  // Creation from a template assigns no id, yet a frame finds its pane by id.
  SetDlgCtrlID(static_cast<int>(id));
  SetWindowPos(nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
  if (style & WS_VISIBLE) ShowWindow(SW_SHOWNORMAL);
  return TRUE;
}

void CFormView::OnInitialUpdate() {
  UpdateData(FALSE);
  CView::OnInitialUpdate();
}

BOOL CFormView::PreTranslateMessage(MSG* msg) {
  if (CView::PreTranslateMessage(msg)) return TRUE;
  // A form without controls leaves the keys to others.
  if (!::GetWindow(m_hWnd, GW_CHILD)) return FALSE;
  return ::IsDialogMessageA(m_hWnd, msg);
}

LRESULT CFormView::HandleInitDialog(WPARAM, LPARAM) {
  Default();
  // Zero keeps CreateDialogIndirectParamA from moving the focus into the form.
  return FALSE;
}
