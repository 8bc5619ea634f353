/*
 * Provides a frame window that keeps one pane stretched over its client area and tracks an active
 * view. Each size change leads through OnSize to RecalcLayout, and commands go to the active view
 * before the frame.
 */
#include "tavwin/frame_wnd.h"

#include "tavwin/view.h"

IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
  ON_WM_SIZE()
END_MESSAGE_MAP()

const RECT CFrameWnd::rectDefault = {0, 0, 800, 600};

BOOL CFrameWnd::Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, LPCSTR,
                       DWORD exStyle, CCreateContext* context) {
  return CreateEx(exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                  rect.bottom - rect.top, SafeHwnd(parent), nullptr, context);
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
  cs.dwExStyle |= WS_EX_CLIENTEDGE;
  return TRUE;
}

void CFrameWnd::SetActiveView(CView* view, BOOL notify) {
  CView* old = m_pViewActive;
  if (view == old) return;
  // Cleared while the old view is told, so a command raised by its handler is not routed to a view
  // that is going inactive. The notify flag concerns the new view alone.
  m_pViewActive = nullptr;
  if (old) old->OnActivateView(FALSE, view, old);
  m_pViewActive = view;
  if (view && notify) view->OnActivateView(TRUE, view, old);
}

void CFrameWnd::RecalcLayout(BOOL) {
  // The pane is found by its id, so a view created with another id is not resized.
  HWND pane = ::GetDlgItem(m_hWnd, static_cast<int>(AFX_IDW_PANE_FIRST));
  if (!pane) return;
  RECT client{};
  GetClientRect(&client);
  ::SetWindowPos(pane, nullptr, 0, 0, client.right, client.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CFrameWnd::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) {
  // A command the view handles never reaches the frame's own message map.
  if (m_pViewActive && m_pViewActive->OnCmdMsg(id, code, extra, handlerInfo)) return TRUE;
  return CWnd::OnCmdMsg(id, code, extra, handlerInfo);
}

void CFrameWnd::OnSize(UINT type, int width, int height) {
  CWnd::OnSize(type, width, height);
  RecalcLayout();
}
