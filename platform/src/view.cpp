/*
 * Ties a view window to the frame around it: the view takes the focus when activated, and gives up
 * its place as active view on destruction.
 */
#include "tavwin/view.h"

#include "tavwin/frame_wnd.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

// A view deleted while its window lives must not stay its frame's active view.
CView::~CView() { LeaveFrame(); }

CFrameWnd* CView::GetParentFrame() const {
  // The frame is looked for before the WS_CHILD test, since it is usually the top level window
  // that ends the climb.
  for (HWND window = ::GetParent(m_hWnd); window; window = ::GetParent(window)) {
    if (auto* frame = DYNAMIC_DOWNCAST(CFrameWnd, CWnd::FromHandlePermanent(window))) return frame;
    if (!(::GetWindowLongPtrA(window, GWL_STYLE) & WS_CHILD)) break;
  }
  return nullptr;
}

void CView::OnInitialUpdate() {}

void CView::OnActivateView(BOOL activate, CView* activateView, CView*) {
  if (activate && activateView == this) SetFocus();
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs) {
  if (cs.style & WS_BORDER) {
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    cs.style &= ~static_cast<LONG>(WS_BORDER);
  }
  return TRUE;
}

// The view deletes itself after its window is gone, so it must be made with new.
void CView::PostNcDestroy() { delete this; }

void CView::OnDestroy() {
  // Runs while the window still has its handle and parents, which GetParentFrame needs.
  LeaveFrame();
  CWnd::OnDestroy();
}

void CView::LeaveFrame() {
  CFrameWnd* frame = GetParentFrame();
  if (frame && frame->GetActiveView() == this) frame->SetActiveView(nullptr);
}
