// CFrameWnd: a top-level frame window. The host's main window is one; it
// shows one view at a time as its pane (the child with the pane id), sized
// to its client area.
#pragma once

#include "tavwin/wnd.h"

class CView;

constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;

class CFrameWnd : public CWnd {
  DECLARE_DYNAMIC(CFrameWnd)
  DECLARE_MESSAGE_MAP()
 public:
  static const RECT rectDefault;

  virtual BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style = WS_OVERLAPPEDWINDOW,
                      const RECT& rect = rectDefault, CWnd* parent = nullptr, LPCSTR menuName = nullptr,
                      DWORD exStyle = 0, CCreateContext* context = nullptr);

  CView* GetActiveView() const { return m_pViewActive; }
  // Deactivates the old view and makes the new one active; with
  // notification the new view's OnActivateView gives it the focus.
  void SetActiveView(CView* view, BOOL notify = TRUE);
  // Sizes the pane to the client area.
  virtual void RecalcLayout(BOOL notify = TRUE);
  // Commands go to the active view first, then to the frame's own map.
  BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;

 protected:
  // A frame draws a client edge around its pane.
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  afx_msg void OnSize(UINT type, int width, int height);

 private:
  CView* m_pViewActive = nullptr;
};
